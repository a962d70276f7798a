#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "engine/flow/Ease.h"
#include "engine/scene/Component.h"

namespace gb {

class Text;
class UIManager;

/// A text that fades in, rises and fades out. The UIManager pools them; starting one again cuts its last flight short.
class FloatingText : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(text);

    void Init(UIManager& inUi);

    /// In battle: from a point of the screen, or over an object of the world.
    void StartTween(Vec3 pos, SceneObject* reference, float riseAmount, int size, float delay);
    /// In menus: from an anchored position, or that of a rectangle.
    void StartTween(Vec2 pos, RectTransform* reference, float riseAmount, int size, float delay);

    /// Counting each as 60 units taller than it is.
    static bool rectOverlaps(const RectTransform& first, const RectTransform& second);

    Handle<Text> text;

private:
    void Play(float riseAmount, int size, float delay, Ease rise);
    void Appear();
    void Hide();
    void OnLateUpdate() override;

    Handle<UIManager> ui;
    /// What it follows, if anything: one or the other.
    Handle<SceneObject> worldReference;
    Handle<RectTransform> rectReference;
};

}  // namespace gb
