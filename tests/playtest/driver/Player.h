#pragma once

#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "playtest/driver/Playtest.h"

namespace gb {

/// A playtest's eyes and hands. It may look at anything, but acts only by events that pass the real hit testing.
/// Points are screen pixels.
class Player {
public:
    explicit Player(Playtest& test) : test(test) {}

    /// The first live T of the scene, or null.
    template <class T>
    static T* Find() {
        for (T* found : Scene::Root().GetAllInChildren<T>()) {
            if (found->IsLive()) return found;
        }
        return nullptr;
    }
    /// The first active object of that name, or null; "SettingPopup/closeButton" looks for each below the one before.
    static SceneObject* Find(std::string_view path);
    static Vec2 CenterOf(SceneObject* object);
    /// Whether a press on its middle would land on it and, when it is a button, work it.
    static bool CanTap(SceneObject* object);

    /// Each waits until it can be tapped and has come to rest.
    void Tap(std::string_view path);
    void Tap(const Handle<SceneObject>& object);
    void Tap(const Component* control) { Tap(control->Object()); }
    void TapAt(Vec2 point);

    /// Each takes a frame, or that many seconds.
    void Press(Vec2 point, int finger = Touch::MOUSE);
    void MoveTo(Vec2 point, double seconds = 0, int finger = Touch::MOUSE);
    void Release(int finger = Touch::MOUSE);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.4);

    /// Takes no frame.
    static void HoldKey(Key key, bool isDown);
    void PressKey(Key key);
    void Type(const std::string& text);

private:
    void TapWhenReady(const std::string& name, const std::function<SceneObject*()>& find);

    Playtest& test;
    std::map<int, Vec2> fingers;
};

}  // namespace gb
