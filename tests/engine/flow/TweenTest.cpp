/*
 * Runs tweens and sequences against simulated time, and checks positions against their eases and
 * callbacks against a string of letters. Each tween belongs to an object, and the tests destroy,
 * deactivate or kill for these owners to see which callbacks still come. The letter ! marks
 * callbacks that must not run, so it appears in no expected text.
 */
#include "engine/flow/Tween.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace gb {
namespace {

struct Tweens : EngineTest {
    // Each callback leaves one letter, so the finished string shows the order and the number of
    // calls.
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    float X() const { return object->LocalPosition().x; }

    Handle<SceneObject> object = SceneObject::Create("object");
    Handle<SceneObject> other = SceneObject::Create("other");
    std::string notes;
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (const EnumMember& member : EnumMembers<Ease>()) {
        const auto ease = static_cast<Ease>(member.value);
        // This ease is left out because a jump is its purpose; the others may change by at most
        // 0.04 over a 2000th of their time.
        if (ease == Ease::Step) continue;
        for (float i = 0; i < 2000; ++i) {
            ASSERT_NEAR(Evaluate(ease, i / 2000), Evaluate(ease, (i + 1) / 2000), 0.04f) << member.name << " " << i;
        }
    }
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndCompleteOnce) {
    const Tween tween = Tween::LocalMove(object, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete(object, Note('c'));
    Run(0.25);
    // Moved during the delay, so the tween has to start from 2. At one second it is half done,
    // where the default ease has covered three quarters: 2 + 0.75 * 8 is 8; from 0 it would be
    // 7.5.
    object->SetLocalPosition({2, 0, 0});
    Run(0.75);
    EXPECT_NEAR(X(), 8, 1e-3);
    Run(1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(Tweens, OnlyUnscaledOnesMoveWhileTimeStandsStill) {
    Time::SetScale(0);
    Tween::LocalMove(object, RIGHT, 0.1f);
    // With the time scale at 0 the move stands still, while a delayed call runs on unscaled time
    // by default.
    Tween::DelayedCall(object, 0.1f, Note('d'));
    Run(0.2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "d");
}

TEST_F(Tweens, SequenceKeepsItsOrderInOneLongFrameThoughInactiveAndPassesOverDeadSteps) {
    Tween::Sequence(object)
        .AppendCallback(Note('a'))
        .Append(Tween::LocalMove(object, RIGHT, 0.1f).OnComplete(object, Note('b')))
        .Append(Tween::Scale(other, Vec3(2), 0.1f).OnComplete(object, Note('!')))
        .AppendInterval(0.05f)
        .AppendCallback(Note('c'))
        .OnComplete(object, Note('d'));
    object->SetActive(false);
    // The scale step loses its target before the first frame, so the sequence must pass over it
    // and its callback.
    other->Destroy();
    // One frame of 0.3 seconds outlasts the whole sequence, so all the callbacks fall within it
    // and must still come in order.
    Frames(1, 0.3);
    EXPECT_EQ(notes, "abcd");
    EXPECT_EQ(X(), 1);
}

TEST_F(Tweens, SequencesLoopFromTheStartOrRunBack) {
    for (const bool yoyo : {false, true}) {
        object->SetLocalPosition({});
        Tween::Sequence(object)
            .Append(Tween::LocalMove(object, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
            .Append(Tween::LocalMove(object, {5, 0, 0}, 0.5f).SetEase(Ease::Linear))
            .SetLoops(2, yoyo)
            .OnLoop(object, Note('l'));
        Run(1.25);
        // A loop takes one second, so this is 0.25 into the second. Starting over, the first step
        // is half done at 0.5; running back, the second step is halfway between 5 and 1, at 3.
        EXPECT_NEAR(X(), yoyo ? 3 : 0.5, 1e-3);
        Run(1);
        EXPECT_EQ(X(), yoyo ? 0 : 5);
    }
    // Two loops for each of the two sequences.
    EXPECT_EQ(notes, "llll");
}

TEST_F(Tweens, CallbacksMayKillMakeDestroyAndThrow) {
    // The exception is logged and must not keep the next callback from running.
    Tween::DelayedCall(other, 0, [] { throw std::runtime_error("boom"); });
    Tween::DelayedCall(other, 0, [this] {
        // Also kills the call that is due after this one, and the tween whose callback is running.
        // What is made for the same object below comes later and so lives on.
        Tween::KillAll(other);
        for (int i = 0; i < 100; ++i) Tween::LocalMove(object, RIGHT, 1).OnComplete(other, Note('!'));
        // Destroying the object ends its hundred moves and the rest of this very sequence, so none
        // of their callbacks come.
        Tween::Sequence(object).AppendCallback([this] { object->Destroy(); }).AppendCallback(Note('!'));
        Tween::DelayedCall(other, 0.1f, Note('a'));
    });
    Tween::DelayedCall(other, 0, Note('!'));
    Run(1.5);
    EXPECT_FALSE(object);
    EXPECT_EQ(notes, "a");
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("boom")));
}

TEST_F(Tweens, PathIsTravelledEvenlyAndPunchComesBack) {
    Tween::LocalPath(object, {{0, 0, 0}, {4, 0, 0}, {10, 0, 0}}, 1).SetEase(Ease::Linear);
    Tween::PunchScale(object, Vec3(0.5f), 1, 2);
    Run(1.0 / 3);
    // The path is 4 + 6 long, so a third of the time covers a third of 10. Giving each leg equal
    // time would put x at about 2.67.
    EXPECT_NEAR(X(), 10.0 / 3, 0.05);
    EXPECT_NEAR(object->LocalScale().x, 1.5, 1e-3);
    Run(1);
    EXPECT_EQ(X(), 10);
    // Exactly 1, so the punch must end by restoring the scale it started from.
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace gb
