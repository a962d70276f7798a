#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace gb {

/// Lets keys act as a further finger on this rectangle, since one mouse cannot steer and fire at once. The finger
/// lands only where a real one would reach this object, so keys never work what covers it.
class KeyFinger : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(digit, reach, rest);

    /// 1 to 3 for a button that this key presses. 0 makes it a stick, which WASD and the arrows push.
    int digit = 0;
    /// How far a stick is pushed, in canvas units.
    float reach = 120;
    /// Where the finger lands, when not in the middle of this rectangle. It must not move while held.
    OptionalHandle<SceneObject> rest;

protected:
    void OnDisable() override { Lift(); }

private:
    void OnUpdate() override;
    /// None while no key of its is down.
    std::optional<Vec2> Push() const;
    void Send(TouchPhase phase, Vec2 position);
    void Lift();

    std::optional<Vec2> landing;
};

}  // namespace gb
