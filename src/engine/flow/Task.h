#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/flow/Fiber.h"
#include "engine/flow/MainThread.h"
#include "engine/flow/Scheduler.h"
#include "engine/flow/Wait.h"

namespace gb {

/// What awaiting a task throws when its owner, or its source, went away before it ended.
struct TaskCancelled : std::runtime_error {
    TaskCancelled() : std::runtime_error("the task was cancelled") {}
};

/// The outcome of a task and those who wait for it. A failure that nobody looked at is logged.
class TaskState {
public:
    ~TaskState();

    bool IsDone() const { return done; }
    void Fail(std::exception_ptr reason) { error = std::move(reason); }
    void Cancel();
    /// Marks it done and resumes the waiters.
    void Finish();
    void WhenDone(std::function<void()> waiter) { waiters.push_back(std::move(waiter)); }
    void ThrowIfFailed();

private:
    std::vector<std::function<void()>> waiters;
    std::exception_ptr error;
    bool done = false;
    bool errorSeen = false;
};

template <class T>
struct TaskResult : TaskState {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    std::optional<Value> value;
};

template <class T>
struct TaskReturn {
    void return_value(T value) { result->value = std::move(value); }

    std::shared_ptr<TaskResult<T>> result = std::make_shared<TaskResult<T>>();
};

template <>
struct TaskReturn<void> {
    void return_void() {}

    std::shared_ptr<TaskResult<void>> result = std::make_shared<TaskResult<void>>();
};

/// A coroutine with a result. It starts inside the call, runs on the main thread, and goes on whether or not anybody
/// keeps or awaits it. It may await what a Routine may, and Routine's rules hold for it. An exception reaches whoever
/// awaits it. A member function of a tracked object is cancelled with that object.
template <class T = void>
class Task {
public:
    struct promise_type : FiberFrame, TaskReturn<T> {
        using FiberFrame::FiberFrame;

        ~promise_type() { ended ? this->result->Finish() : this->result->Cancel(); }

        Task get_return_object() {
            coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->result);
        }
        auto initial_suspend() const noexcept {
            struct StartAtOnce : std::suspend_always {
                void await_suspend(std::coroutine_handle<promise_type> self) const {
                    Scheduler::Instance().Start(self.promise());
                }
            };
            return StartAtOnce{};
        }
        FiberReturn final_suspend() noexcept {
            ended = true;
            return {};
        }
        void unhandled_exception() { this->result->Fail(std::current_exception()); }

        bool ended = false;
    };

    explicit Task(std::shared_ptr<TaskResult<T>> result) : result(std::move(result)) {}

    bool IsDone() const { return result->IsDone(); }

    /// Only once it is done. Throws what the task threw.
    T Result() const {
        result->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>) return result->value.value();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        result->WhenDone(waiter.promise().fiber->SleepUntilCalled());
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskResult<T>> result;
};

/// The end of a task that another thread, or a callback, completes. Make it and take its task on the main thread;
/// then copy it anywhere. The first answer counts and arrives at the start of a frame. When the last copy goes
/// without one, the task is cancelled.
template <class T = void>
class TaskSource {
public:
    /// Until it is answered it counts as pending work. For an answer that needs frames to pass (a dialog), give it
    /// MainThread::OpenMailbox().
    explicit TaskSource(MainThread::Mailbox mailbox = MainThread::ExpectAnswer())
        : shared(std::make_shared<Shared>(std::move(mailbox))) {}

    Task<T> GetTask() const { return Task<T>(shared->result); }

    void SetResult(typename TaskResult<T>::Value value = {}) const {
        shared->Answer([value = std::move(value)](TaskResult<T>& result) mutable {
            result.value = std::move(value);
            result.Finish();
        });
    }

    void SetException(std::exception_ptr error) const {
        shared->Answer([error = std::move(error)](TaskResult<T>& result) {
            result.Fail(error);
            result.Finish();
        });
    }

private:
    struct Shared {
        explicit Shared(MainThread::Mailbox mailbox) : mailbox(std::move(mailbox)) {}
        ~Shared() {
            Answer([](TaskResult<T>& result) { result.Cancel(); });
            // The result, with its value and its waiters, must not end on another thread.
            if (std::this_thread::get_id() != homeThread) home.Post([result = std::move(result)] {});
        }

        template <class Apply>
        void Answer(Apply apply) {
            std::call_once(answered, [&] {
                std::exchange(mailbox, {}).Post([apply = std::move(apply), result = result]() mutable {
                    apply(*result);
                });
            });
        }

        MainThread::Mailbox mailbox;
        MainThread::Mailbox home = MainThread::OpenMailbox();
        std::thread::id homeThread = std::this_thread::get_id();
        std::once_flag answered;
        std::shared_ptr<TaskResult<T>> result = std::make_shared<TaskResult<T>>();
    };

    std::shared_ptr<Shared> shared;
};

}  // namespace gb
