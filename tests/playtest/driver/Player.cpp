/*
 * Turns a player's gestures into touch, key and text input, and steps the game so that it can take
 * them in. Both forms of Tap go through TapWhenReady, which waits until the control can be hit and
 * is at rest, and then presses and releases. `fingers` holds the last point of each finger: MoveTo
 * starts from it and Release ends there, so Press has to come before both.
 */
#include "playtest/driver/Player.h"

#include <fmt/format.h>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"

namespace gb {
namespace {

constexpr double TAP_SECONDS = 0.05;
/// Pixels a frame: below this a control counts as resting, although it may breathe.
constexpr float RESTING_SPEED = 2;

SceneObject* FindActive(const SceneObject& parent, std::string_view path) {
    const size_t slash = path.find('/');
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject* child = parent.Child(i);
        if (!child->IsActive()) continue;
        // Without a slash `substr` takes the whole path, so this is also the test for the last
        // name.
        const bool matches = child->name == path.substr(0, slash);
        if (matches && slash == path.npos) return child;
        // Levels may be skipped: "a/b" finds a `b` at any depth below an `a`. A match uses up its
        // name, and any other child is searched for the same path. Inactive branches are left out
        // whole.
        if (SceneObject* found = FindActive(*child, matches ? path.substr(slash + 1) : path)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject* Player::Find(std::string_view path) {
    return FindActive(Scene::Root(), path);
}

Vec2 Player::CenterOf(SceneObject* object) {
    return object->FindRect() ? object->FindRect()->WorldArea().Center() : Vec2(object->Position());
}

bool Player::CanTap(SceneObject* object) {
    if (!object || !object->IsActiveInHierarchy()) return false;
    const Button* button = object->Get<Button>();
    // An object without a button can be tapped too, provided that the hit test reaches it at its
    // centre.
    return (!button || button->interactable) && HitTest::Reaches(object, CenterOf(object));
}

void Player::Tap(std::string_view path) {
    // The lambda may hold the view, because TapWhenReady has finished with it by the time it
    // returns.
    TapWhenReady(std::string(path), [path] { return Find(path); });
}

void Player::Tap(const Handle<SceneObject>& object) {
    TapWhenReady(object->name, [object] { return object.Get(); });
}

void Player::TapWhenReady(const std::string& name, const std::function<SceneObject*()>& find) {
    std::optional<Vec2> seenAt;
    test.WaitFor(name + " to take a tap", [&] {
        SceneObject* object = find();
        // Two tries in a row must find the control ready and less than 2 pixels apart. The
        // exchange forgets the earlier place, so one try without it starts the count again. The
        // object is looked up each time, which allows for its being replaced while waiting.
        const std::optional<Vec2> before = std::exchange(seenAt, std::nullopt);
        if (CanTap(object)) seenAt = CenterOf(object);
        return before && seenAt && glm::distance(*before, *seenAt) < RESTING_SPEED;
    });
    test.Mark("tap " + name);
    TapAt(*seenAt);
}

void Player::TapAt(Vec2 point) {
    Press(point);
    test.Wait(TAP_SECONDS);
    Release();
}

void Player::Press(Vec2 point, int finger) {
    fingers[finger] = point;
    test.Mark(fmt::format("press {:.0f},{:.0f}", point.x, point.y));
    Input::Send({finger, TouchPhase::Began, point});
    test.Step();
}

void Player::MoveTo(Vec2 point, double seconds, int finger) {
    const Vec2 from = fingers[finger];
    // At 60 frames a second, 0.2 seconds make 12 steps. Times shorter than a frame still make one,
    // and the last step lands on `point` itself.
    const int frames = std::max(1, static_cast<int>(seconds * test.options.fps));
    for (int frame = 1; frame <= frames; ++frame) {
        fingers[finger] = Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames));
        Input::Send({finger, TouchPhase::Moved, fingers[finger]});
        test.Step();
    }
}

void Player::Release(int finger) {
    test.Mark(fmt::format("release {:.0f},{:.0f}", fingers[finger].x, fingers[finger].y));
    Input::Send({finger, TouchPhase::Ended, fingers[finger]});
    test.Step();
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    test.Wait(TAP_SECONDS);
    Release();
}

void Player::HoldKey(Key key, bool isDown) {
    // Only a change is sent, so asking twice for the same state does not repeat the event.
    if (Input::IsKeyHeld(key) != isDown) Input::Send(KeyEvent{key, isDown});
}

void Player::PressKey(Key key) {
    for (const bool isDown : {true, false}) {
        // If the key is held already, the first pass sends nothing and the second lets go of it.
        HoldKey(key, isDown);
        test.Wait(TAP_SECONDS);
    }
}

void Player::Type(const std::string& text) {
    Input::SendText(text);
    test.Step();
}

}  // namespace gb
