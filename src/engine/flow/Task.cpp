#include "engine/flow/Task.h"

#include "engine/core/Log.h"

namespace gb {

TaskState::~TaskState() {
    if (!errorSeen) Guarded([this] { ThrowIfFailed(); });
}

void TaskState::Cancel() {
    error = std::make_exception_ptr(TaskCancelled());
    errorSeen = true;
    done = true;
    if (!MainThread::Exists()) return;
    // Cancelling happens in the middle of tearing something down, which is no time to run the waiters.
    for (auto& waiter : std::exchange(waiters, {})) MainThread::OpenMailbox().Post(std::move(waiter));
}

void TaskState::Finish() {
    done = true;
    for (const auto& waiter : std::exchange(waiters, {})) waiter();
}

void TaskState::ThrowIfFailed() {
    errorSeen = true;
    if (error) std::rethrow_exception(error);
}

}  // namespace gb
