/*
 * Runs a chain of coroutines as one. The top frame is the one to resume, and the caller links lead
 * outwards to the root, the only frame destroyed here. Call pushes a frame and Return pops one,
 * each handing back the coroutine to run next, so a single Resume may pass through many. Failures
 * and lost owners move the top outwards, and an empty chain ends the fiber.
 */
#include "engine/flow/Fiber.h"

#include <utility>

#include "engine/core/Log.h"

namespace gb {

void Fiber::Resume() {
    if (stopped || running) return;
    // The coroutine may let go of the last outside reference to this fiber while it runs.
    const auto keepAlive = shared_from_this();
    DropOrphans();
    if (stopped) return;
    ++resumptions;
    // Cleared before resuming, because the coroutine sets its next wait from inside the call.
    wakePhase = Phase::Never;
    isDue = nullptr;
    running = true;
    top->coroutine.resume();
    running = false;
    // A Stop during the run only set the flag, since a running coroutine cannot be destroyed; the
    // frames go now.
    if (stopped) Stop();
}

void Fiber::Stop() {
    stopped = true;
    if (running || !root) return;
    isDue = nullptr;
    std::exchange(root, nullptr)->coroutine.destroy();
}

void Fiber::Sleep(Phase phase, std::function<bool()> isDue) {
    wakePhase = phase;
    this->isDue = std::move(isDue);
}

std::function<void()> Fiber::SleepUntilCalled() {
    // A callback made at count 3 does nothing once the count is 4, so a late or repeated call
    // cannot cut short a newer wait.
    return [weak = weak_from_this(), expected = resumptions] {
        if (const auto fiber = weak.lock(); fiber && fiber->resumptions == expected) fiber->Resume();
    };
}

void Fiber::Poll(Phase phase) {
    if (stopped || running) return;
    if (DropOrphans()) return Resume();
    if (phase != wakePhase) return;
    // The condition runs outside the coroutine, which cannot catch its exception, so the waiting
    // frame counts as failed and its caller is resumed.
    try {
        if (isDue && !isDue()) return;
    } catch (...) {
        Log::CurrentException();
        top->hasFailed = true;
        GoOnAfter(*top);
        if (!top) return Stop();
    }
    Resume();
}

std::coroutine_handle<> Fiber::Call(FiberFrame& callee) {
    callee.fiber = this;
    callee.caller = std::exchange(top, &callee);
    return stopped ? std::noop_coroutine() : callee.coroutine;
}

std::coroutine_handle<> Fiber::Return() {
    GoOnAfter(*top);
    if (top) DropOrphans();
    if (!top) stopped = true;
    return stopped ? std::noop_coroutine() : top->coroutine;
}

// If A awaits B, B awaits C and B ends on failure, a failure in C marks B and resumes A. With no
// such frame, every caller is marked and B goes on.
void Fiber::GoOnAfter(const FiberFrame& ended) {
    top = ended.caller;
    if (!ended.hasFailed) return;
    // The frames passed over stay suspended, and end with the one that owns them.
    for (FiberFrame* frame = ended.caller; frame; frame = frame->caller) {
        frame->hasFailed = true;
        if (frame->endsOnFailure) {
            top = frame->caller;
            return;
        }
    }
}

// A coroutine whose owner is gone counts as ended: its caller goes on, and destroys it on the way.
bool Fiber::DropOrphans() {
    const FiberFrame* outermost = nullptr;
    for (const FiberFrame* frame = top; frame; frame = frame->caller) {
        if (frame->owner.Expired()) outermost = frame;
    }
    if (!outermost) return false;
    top = outermost->caller;
    if (!top) Stop();
    return true;
}

}  // namespace gb
