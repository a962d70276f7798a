/*
 * Holds the fibers in starting order, polls them once a pass and drops the finished ones
 * afterwards.
 */
#include "engine/flow/Scheduler.h"

#include <utility>

namespace gb {

std::weak_ptr<Fiber> Scheduler::Start(FiberFrame& root) {
    const auto fiber = std::make_shared<Fiber>(root);
    fibers.push_back(fiber);
    fiber->Resume();
    return fiber;
}

void Scheduler::Run(Fiber::Phase phase) {
    // What starts during this pass has had its step already.
    const size_t count = fibers.size();
    // Goes by index, because a poll may start a fiber and reallocate the vector.
    for (size_t i = 0; i < count; ++i) fibers[i]->Poll(phase);
    std::erase_if(fibers, [](const auto& fiber) { return fiber->IsFinished(); });
}

void Scheduler::StopAll() {
    // Repeats, because destroying a coroutine's locals may start more fibers.
    while (!fibers.empty()) {
        for (const auto& fiber : std::exchange(fibers, {})) fiber->Stop();
    }
}

}  // namespace gb
