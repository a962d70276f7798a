/*
 * Runs coroutines on a component and records their progress in one string, so that each expected
 * text gives both what ran and in which order. A routine runs up to its first wait inside
 * StartRoutine and goes on as frames pass. The tests end routines in the middle, by stopping,
 * failing or losing their object, and check what the ones awaiting them then do. Tasks add answers
 * from outside, which arrive as a value or an exception.
 */
#include "engine/flow/Routine.h"

#include <thread>

#include "engine/core/Time.h"
#include "engine/flow/Task.h"
#include "support/EngineTest.h"

namespace gb {
namespace {

using testing::ElementsAre;

// The coroutines add to a string owned by the fixture, so the trace can still be read after the
// actor has been destroyed.
struct Actor : Component {
    explicit Actor(std::string* trace) : trace(trace) {}

    // The bracket is written before the wait and the word after it, so an open bracket without its
    // word marks a routine that was cut off.
    Routine Say(std::string word, Wait wait) {
        *trace += "(";
        co_await wait;
        *trace += word + ")";
    }

    Routine AwaitThenSay(Routine inner, std::string word) {
        co_await inner;
        *trace += word;
    }

    // The action runs a frame later, from inside the routine. Whatever it ends, the code up to the
    // next co_await still runs, but the inner Say must not begin, not even with its bracket.
    Routine DoAndGoOn(Action action) {
        co_await NextFrame();
        action();
        *trace += "after ";
        co_await Say("never", NextFrame());
    }

    Routine AwaitThenTell(Routine inner, bool endsOnFailure) {
        // Has to be set before the await, which is what starts the inner routine.
        if (endsOnFailure) inner.EndOnFailure();
        co_await inner;
        *trace += inner.HasFailed() ? "failed " : "ended ";
    }

    Task<int> Double(Task<int> source) { co_return 2 * co_await source; }

    Routine Report(Task<int> task) {
        try {
            *trace += std::to_string(co_await task);
        } catch (const std::exception& error) {
            *trace += error.what();
        }
    }

    std::string* trace;
};

struct Routines : EngineTest {
    Actor* NewActor() { return SceneObject::Create("actor")->Add<Actor>(&trace); }

    // Declared before the actor, whose initialiser takes the address of this string.
    std::string trace;
    Handle<Actor> actor = NewActor();
};

TEST_F(Routines, FirstStepRunsAtOnceAndEachWaitEndsInItsOwnPhase) {
    bool ready = false;
    actor->StartRoutine(actor->Say("end", EndOfFrame()));
    actor->StartRoutine(actor->Say("next", NextFrame()));
    actor->StartRoutine(actor->Say("ready", Until([&] { return ready; })));
    actor->StartRoutine(actor->Say("true", Until([] { return true; })));
    // Four brackets, as each routine takes its first step at once; the last condition already
    // holds, so its routine finishes without a frame.
    EXPECT_EQ(std::exchange(trace, ""), "((((true)");
    Frames();
    // The end-of-frame wait was started first but comes second, since its phase is later in the
    // frame.
    EXPECT_EQ(std::exchange(trace, ""), "next)end)");
    ready = true;
    Frames();
    EXPECT_EQ(trace, "ready)");
}

TEST_F(Routines, OnlyScaledWaitsFollowTheTimeScale) {
    Time::SetScale(0.5f);
    actor->StartRoutine(actor->Say("scaled", Seconds(1)));
    actor->StartRoutine(actor->Say("real", UnscaledSeconds(1)));
    // At half speed one scaled second takes two real ones: 1.9 is enough for the unscaled wait
    // alone, and 2.1 for both.
    Run(1.9);
    EXPECT_EQ(trace, "((real)");
    Run(0.2);
    EXPECT_EQ(trace, "((real)scaled)");
}

TEST_F(Routines, MayStopThemselvesOrDestroyOrDeactivateTheirOwner) {
    RoutineHandle self;
    const std::vector<Action> endings{[&] { self.Stop(); }, [&] { actor->Object()->SetActive(false); },
                                      [&] { actor->Object()->Destroy(); }};
    for (const Action& ending : endings) {
        // The ending before may have deactivated or destroyed the last actor, so each one gets its
        // own. The actions capture actor by reference and so act on the new one.
        actor = NewActor();
        self = actor->StartRoutine(actor->DoAndGoOn(ending));
        Frames(3);
        EXPECT_EQ(std::exchange(trace, ""), "after ");
        EXPECT_FALSE(self.IsRunning());
    }
}

TEST_F(Routines, OneStartedOnAnInactiveObjectStopsAfterItsFirstStep) {
    actor->Object()->SetActive(false);
    const RoutineHandle routine = actor->StartRoutine(actor->Say("never", NextFrame()));
    Frames(2);
    EXPECT_EQ(trace, "(");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, CallerGoesOnWhenTheAwaitedOneThrowsOrLosesItsObject) {
    // The exception is logged and ends the inner routine only; the caller then goes on as after a
    // normal end.
    actor->StartRoutine(actor->AwaitThenSay(actor->DoAndGoOn([] { throw std::runtime_error("oops"); }), "thrown "));
    Frames();
    EXPECT_THAT(errors.Take(), ElementsAre("oops"));

    Actor* other = NewActor();
    actor->StartRoutine(actor->AwaitThenSay(other->Say("never", Seconds(5)), "orphaned"));
    other->Object()->Destroy();
    // Runs past the 5 second wait, to show that the word of the destroyed actor does not come
    // late.
    Run(6);
    EXPECT_EQ(trace, "thrown (orphaned");
}

TEST_F(Routines, OneThatEndsOnFailureEndsWithAThrowBelowIt) {
    const auto throwing = [&] {
        return actor->AwaitThenSay(actor->DoAndGoOn([] { throw std::runtime_error("oops"); }), "on ");
    };
    // Without EndOnFailure the middle routine goes on and writes its word, yet still counts as
    // failed.
    actor->StartRoutine(actor->AwaitThenTell(throwing(), false));
    // With it, the middle routine stops at the throw, so its word is absent and the caller reads
    // the failure directly.
    actor->StartRoutine(actor->AwaitThenTell(throwing(), true));
    actor->StartRoutine(actor->AwaitThenTell(actor->Say("word", NextFrame()), true));
    Frames();
    EXPECT_THAT(errors.Take(), ElementsAre("oops", "oops"));
    EXPECT_EQ(trace, "(on failed failed word)ended ");
}

TEST_F(Routines, TaskAnsweredOnAnotherThreadResumesInTheNextFrame) {
    const TaskSource<int> source;
    actor->StartRoutine(actor->Report(actor->Double(source.GetTask())));
    EXPECT_FALSE(MainThread::WaitForPendingWork(std::chrono::milliseconds(1)));
    // The copy of the source shares its state with the original, so the answer reaches the task
    // taken above. The thread is joined when the test ends.
    const std::jthread worker([source] { source.SetResult(21); });
    ASSERT_TRUE(MainThread::WaitForPendingWork(std::chrono::seconds(60)));
    // The answer is waiting on the main thread but has resumed nothing yet; the routine goes on
    // only in the frame below.
    EXPECT_EQ(trace, "");
    Frames();
    EXPECT_EQ(trace, "42");
}

TEST_F(Routines, TaskIsCancelledWithItsOwnerOrItsSource) {
    const TaskSource<int> source;
    Actor* other = NewActor();
    // Double belongs to the other actor and Report to this one, so destroying the other cancels
    // the inner task and the report survives to tell of it.
    actor->StartRoutine(actor->Report(other->Double(source.GetTask())));
    other->Object()->Destroy();
    // This source is a temporary, gone by the end of the statement without having answered.
    actor->StartRoutine(actor->Report(TaskSource<int>().GetTask()));
    source.SetResult(1);
    Frames(2);
    EXPECT_EQ(trace, "the task was cancelledthe task was cancelled");
}

TEST_F(Routines, FailureThatNobodyAwaitsIsLoggedOnce) {
    {
        const TaskSource<int> source;
        // The returned task is dropped at once, so no one is left to catch the exception and it
        // has to go to the log.
        actor->Double(source.GetTask());
        source.SetException(std::make_exception_ptr(std::runtime_error("lost")));
    }
    Frames();
    EXPECT_THAT(errors.Take(), ElementsAre("lost"));
}

}  // namespace
}  // namespace gb
