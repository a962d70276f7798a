#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/flow/Fiber.h"
#include "engine/flow/Wait.h"

namespace gb {

/// Names a started routine. Letting go of it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : fiber(std::move(fiber)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Fiber> fiber;
};

/// A coroutine that does nothing until it is started (Component::StartRoutine) or awaited. It may await a Wait, a
/// Task or another Routine. An exception ends it and is logged; a routine that awaited it goes on, and may ask
/// HasFailed. A member function of a tracked object ends with that object.
///
/// Take parameters by value, keep no raw pointer to a scene object across a co_await, and never make a capturing
/// lambda a coroutine: its captures die with the lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type : FiberFrame {
        using FiberFrame::FiberFrame;

        Routine get_return_object() {
            coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(this);
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FiberReturn final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() {
            Log::CurrentException();
            hasFailed = true;
        }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    /// Runs the first step inside this call. For owners that are not components; see Component::StartRoutine.
    RoutineHandle Start() &&;

    bool await_ready() const { return frame->owner.Expired(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
        return caller.promise().fiber->Call(*frame);
    }
    void await_resume() const {}

    /// Before it is awaited: an exception in any routine below it ends it as well, and its caller goes on.
    void EndOnFailure() const { frame->endsOnFailure = true; }
    /// Once it has been awaited: whether it, or a routine that it awaited, ended by an exception.
    bool HasFailed() const { return frame && frame->hasFailed; }

private:
    explicit Routine(FiberFrame* frame) : frame(frame) {}

    FiberFrame* frame;
};

}  // namespace gb
