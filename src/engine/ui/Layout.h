#pragma once

#include "engine/scene/Component.h"

namespace gb {

/// A component that places rectangles. Every live one is applied each frame after the late update, and again for as
/// long as sizes change, so its fields and its children may be changed freely.
class Layout : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;

    /// Applies every live layout, as the frame does. Call it to read this frame's positions at once.
    static void ApplyAll();

protected:
    /// Must not create, destroy, activate or deactivate anything.
    virtual void Apply() = 0;
    /// The way for Apply to size a rectangle, so that the layouts that depend on it follow in the same frame.
    static void Resize(RectTransform& rect, Vec2 size);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gb
