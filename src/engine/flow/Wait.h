#pragma once

#include <coroutine>
#include <functional>

#include "engine/flow/Fiber.h"

namespace gb {

/// What a routine or task awaits to let time pass. A value: it can be kept and awaited again.
class Wait {
public:
    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) const {
        Begin(*self.promise().fiber);
    }
    void await_resume() const {}

private:
    friend Wait NextFrame();
    friend Wait EndOfFrame();
    friend Wait Seconds(float);
    friend Wait UnscaledSeconds(float);
    friend Wait Until(std::function<bool()>);

    void Begin(Fiber& fiber) const;

    Fiber::Phase phase = Fiber::Phase::Update;
    float seconds = 0;
    bool scaled = true;
    std::function<bool()> condition;
};

/// Until after the next frame's update.
Wait NextFrame();
/// Until this frame has been drawn; from there, until the next one has.
Wait EndOfFrame();
/// At least one frame, even for 0.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Tested at once, then once a frame. A condition that holds already costs no frame.
Wait Until(std::function<bool()> condition);

}  // namespace gb
