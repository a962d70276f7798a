/*
 * Hands a coroutine over to a fiber when it is started; a Routine that still holds its frame
 * destroys it.
 */
#include "engine/flow/Routine.h"

#include "engine/flow/Scheduler.h"

namespace gb {

bool RoutineHandle::IsRunning() const {
    const auto running = fiber.lock();
    return running && !running->IsFinished();
}

void RoutineHandle::Stop() const {
    if (const auto running = fiber.lock()) running->Stop();
}

Routine::~Routine() {
    if (frame) frame->coroutine.destroy();
}

RoutineHandle Routine::Start() && {
    Scheduler& scheduler = Scheduler::Instance();
    // Cleared first, so the destructor leaves alone what the fiber now owns.
    return RoutineHandle(scheduler.Start(*std::exchange(frame, nullptr)));
}

}  // namespace gb
