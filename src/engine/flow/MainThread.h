#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/Singleton.h"

namespace gb {

/// How other threads hand work to the main thread, which runs it at the start of a frame.
class MainThread : public Singleton<MainThread> {
    struct Queue;

public:
    /// Taken on the main thread, then copied to and used from any thread. It outlives the engine harmlessly.
    class Mailbox {
    public:
        void Post(std::function<void()> work) const;

    private:
        friend MainThread;

        std::shared_ptr<Queue> queue;
        std::shared_ptr<void> pendingWork;
    };

    MainThread();
    ~MainThread();

    static Mailbox OpenMailbox();
    /// A mailbox for an answer that is on its way: WaitForPendingWork waits until every copy of it is gone.
    static Mailbox ExpectAnswer();

    /// Lets a driver on a manual clock keep simulated time from outrunning the network. False on time-out.
    static bool WaitForPendingWork(std::chrono::milliseconds limit);

    /// Runs what has been posted so far.
    void Drain();

private:
    std::shared_ptr<Queue> queue;
};

}  // namespace gb
