#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace gb {

/// A canvas whose points count from the middle of the screen, as the positions in its template do.
class CanvasTest : public EngineTest {
protected:
    static constexpr Vec2 MIDDLE{540, 960};

    void Show(const std::string& children) {
        if (canvas) canvas->Destroy();
        canvas = Build("<Canvas>" + children + "</Canvas>");
        Frames();
    }

    template <class T>
    T& The(std::string_view name) {
        return *Handle<T>(Handle<SceneObject>(canvas->Find(name))->Get<T>());
    }

    Vec2 CenterOf(std::string_view name) { return The<RectTransform>(name).WorldArea().Center() - MIDDLE; }

    void Finger(TouchPhase phase, Vec2 point, int finger = 0) {
        Input::Send(Touch{finger, phase, MIDDLE + point});
        Frames();
    }

    /// Down and up within one frame, as on a slow machine.
    void Tap(Vec2 point) {
        Input::Send(Touch{0, TouchPhase::Began, MIDDLE + point});
        Finger(TouchPhase::Ended, point);
    }

    void Swipe(Vec2 from, Vec2 to) {
        Finger(TouchPhase::Began, from);
        for (int step = 1; step <= 10; ++step) Finger(TouchPhase::Moved, Lerp(from, to, step / 10.0f));
        Finger(TouchPhase::Ended, to);
    }

    Handle<SceneObject> canvas;
};

}  // namespace gb
