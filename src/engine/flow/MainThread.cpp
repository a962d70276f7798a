/*
 * Passes work from any thread to the main one through a locked queue. Mailboxes share ownership of
 * the queue, so posting stays valid after MainThread is gone. Expected answers are counted apart
 * from posted work, and that count is what WaitForPendingWork watches.
 */
#include "engine/flow/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace gb {

struct MainThread::Queue {
    // Empties the queue in one swap, so the work runs with the mutex free; what it posts waits for
    // the next Drain.
    std::vector<std::function<void()>> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(posted, {});
    }

    std::mutex mutex;
    std::condition_variable answered;
    std::vector<std::function<void()>> posted;
    int pending = 0;
    bool closed = false;
};

void MainThread::Mailbox::Post(std::function<void()> work) const {
    if (!queue) return;
    const std::scoped_lock lock(queue->mutex);
    if (!queue->closed) queue->posted.push_back(std::move(work));
}

MainThread::MainThread() : queue(std::make_shared<Queue>()) {}

MainThread::~MainThread() {
    {
        const std::scoped_lock lock(queue->mutex);
        queue->closed = true;
    }
    // Discarded after the lock is released, because destroying the work may run code that posts
    // and would lock the mutex again.
    queue->Take();
}

MainThread::Mailbox MainThread::OpenMailbox() {
    Mailbox mailbox;
    mailbox.queue = Instance().queue;
    return mailbox;
}

MainThread::Mailbox MainThread::ExpectAnswer() {
    Mailbox mailbox = OpenMailbox();
    // The pointer is null but still runs its deleter when the last copy of the mailbox goes, so
    // any number of copies count as one answer.
    mailbox.pendingWork = std::shared_ptr<void>(nullptr, [queue = mailbox.queue](void*) {
        const std::scoped_lock lock(queue->mutex);
        --queue->pending;
        queue->answered.notify_all();
    });
    const std::scoped_lock lock(mailbox.queue->mutex);
    ++mailbox.queue->pending;
    return mailbox;
}

bool MainThread::WaitForPendingWork(std::chrono::milliseconds limit) {
    Queue& queue = *Instance().queue;
    std::unique_lock lock(queue.mutex);
    // Waiting releases the mutex, which the deleter needs to lower the count.
    return queue.answered.wait_for(lock, limit, [&] { return queue.pending == 0; });
}

void MainThread::Drain() {
    for (const auto& work : queue->Take()) Guarded(work);
}

}  // namespace gb
