#include "engine/ui/KeyFinger.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/HitTest.h"

namespace gb {
namespace {

/// Above every finger of a touch screen.
constexpr int FIRST_FINGER = 1 << 20;

/// A key that went down and up within one frame counts for that frame.
bool IsDown(Key key) {
    return Input::IsKeyHeld(key) || std::ranges::any_of(Input::KeyEvents(), [key](const KeyEvent& event) {
               return event.key == key && event.isDown;
           });
}

float Either(Key letter, Key arrow) {
    return IsDown(letter) || IsDown(arrow) ? 1 : 0;
}

}  // namespace

GB_COMPONENT(KeyFinger);

std::optional<Vec2> KeyFinger::Push() const {
    if (digit > 0) {
        const auto key = static_cast<Key>(static_cast<int>(Key::Digit1) + digit - 1);
        return key <= Key::Digit3 && IsDown(key) ? std::optional(Vec2()) : std::nullopt;
    }
    const Vec2 direction(Either(Key::D, Key::Right) - Either(Key::A, Key::Left),
                         Either(Key::W, Key::Up) - Either(Key::S, Key::Down));
    if (direction == Vec2()) return std::nullopt;
    return glm::normalize(direction) * reach * Object()->WorldScale().x;
}

void KeyFinger::OnUpdate() {
    const std::optional<Vec2> push = Push();
    if (!push) return Lift();
    if (!landing) {
        const Vec2 point = rest ? Vec2(rest->Position()) : Rect().WorldArea().Center();
        if (!HitTest::Reaches(Object(), point)) return;
        landing = point;
        Send(TouchPhase::Began, point);
    }
    // Never quite still, as a thumb is not: a stick that ignored it a moment ago hears of it again.
    const float tremor = Time::Frame() % 2 == 0 ? 1 : 1.01f;
    if (digit == 0) Send(TouchPhase::Moved, *landing + *push * tremor);
}

void KeyFinger::Send(TouchPhase phase, Vec2 position) {
    Input::Send({.finger = FIRST_FINGER + digit, .phase = phase, .position = position, .isVirtual = true});
}

void KeyFinger::Lift() {
    if (landing) Send(TouchPhase::Ended, *std::exchange(landing, std::nullopt));
}

}  // namespace gb
