#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Handle.h"

// The machinery under Routine and Task. Game code has no need of it.
namespace gb {

class Fiber;

/// What every coroutine's promise starts with.
struct FiberFrame {
    FiberFrame() = default;

    /// A member function of a tracked object ends with that object, so its `this` never dangles.
    template <class Self, class... Args>
    explicit FiberFrame(Self& self, Args&...) {
        if constexpr (std::is_convertible_v<Self*, const Tracked*>) owner = static_cast<const Tracked*>(&self);
    }

    std::coroutine_handle<> coroutine;
    Fiber* fiber = nullptr;
    FiberFrame* caller = nullptr;
    Handle<const Tracked> owner;
    /// It, or a coroutine that it awaited, ended by an exception.
    bool hasFailed = false;
    /// Ends as soon as a coroutine that it awaits, however deep, ends by an exception; its caller goes on.
    bool endsOnFailure = false;
};

/// A chain of coroutines, each awaiting the next, that the scheduler resumes as one. It owns the outermost.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    enum class Phase { Update, EndOfFrame, Never };

    explicit Fiber(FiberFrame& root) : root(&root), top(&root) { root.fiber = this; }
    ~Fiber() { Stop(); }

    void Resume();
    /// Ends it now or, when it is running, at its next suspension.
    void Stop();
    bool IsFinished() const { return stopped; }

    /// Sleeps until `phase` comes round and `isDue` (when given) holds.
    void Sleep(Phase phase, std::function<bool()> isDue = {});
    /// Sleeps until the returned function is called, which is harmless once the fiber has moved on.
    std::function<void()> SleepUntilCalled();
    /// Resumes it when what it waits for has come.
    void Poll(Phase phase);

    /// Each returns the coroutine to run next.
    std::coroutine_handle<> Call(FiberFrame& callee);
    std::coroutine_handle<> Return();

private:
    /// Hands over to the caller of `ended`, or to the caller of the frame that its failure ends.
    void GoOnAfter(const FiberFrame& ended);
    bool DropOrphans();

    FiberFrame* root;
    FiberFrame* top;
    Phase wakePhase = Phase::Never;
    std::function<bool()> isDue;
    uint64_t resumptions = 0;
    bool running = false;
    bool stopped = false;
};

/// The last suspension of every coroutine: hands over to its caller, or ends the fiber.
struct FiberReturn {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
        return self.promise().fiber->Return();
    }
    void await_resume() const noexcept {}
};

}  // namespace gb
