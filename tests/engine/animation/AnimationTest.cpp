/*
 * Plays animators, clip players and particle systems built from XML through simulated frames, and
 * compares the poses, states and events with values worked out from the keys. Build turns the text
 * into a scene object, and Run moves the engine's clock, so each check depends on the time added
 * up by the Run calls before it. Expected positions have a tolerance in mid-motion, where the
 * frame length matters, and are exact once a motion has ended.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "support/EngineTest.h"

namespace gb {
namespace {

using Animation = EngineTest;

// Keys are relative to the rest pose of the panel: scale keys multiply its 2 and position keys add
// to its x of 10. Show lasts 0.5 seconds and goes on to Idle; Hide lasts 0.2 and goes on to
// Hidden. The root starts inactive so that a test can add listeners or triggers before the first
// state begins.
constexpr const char* POPUP = R"(<Animator active="false">
  <State name="Show" next="Idle">
    <Track target="panel" property="scale" keys="0: 0.5, 0.5: 1"/>
    <Track target="panel" property="position" keys="0: 0, 0.5: 4 0 0"/>
    <Event time="0.25" name="Half"/>
  </State>
  <State name="Idle"/>
  <State name="Hide" next="Hidden"><Track target="panel" property="scale" keys="0: 1, 0.2: 0 InQuad"/></State>
  <State name="Hidden" hold="true"/>
  <Transition trigger="Hide" from="Idle"/>
  <Object name="panel" position="10 0 0" scale="2"/>
</Animator>)";

TEST_F(Animation, StatesCountFromTheRestPoseReturnToItAndThenLeaveItAlone) {
    SceneObject* popup = Build(POPUP);
    SceneObject* panel = popup->Find("panel");
    std::string events;
    popup->Get<Animator>()->onEvent.Listen(popup, [&](const std::string& name) { events += name; });
    popup->SetActive(true);
    // The first key applies on activation, before a frame has run: rest scale 2 times 0.5 is 1.
    EXPECT_EQ(panel->LocalScale(), Vec3(1));
    Run(0.25);
    // Halfway through Show the offset is half of 4, so x is 10 + 2.
    EXPECT_NEAR(panel->LocalPosition().x, 12, 0.15);
    Run(0.5);
    EXPECT_EQ(panel->LocalPosition().x, 10);
    EXPECT_EQ(events, "Half");
    // Idle has no tracks, so after the return to rest a scale set from outside has to stay.
    panel->SetLocalScale(Vec3(7));
    Frames(2);
    EXPECT_EQ(panel->LocalScale(), Vec3(7));
}

TEST_F(Animation, TriggerSetEarlyWaitsForItsStateAndEnablingStartsOver) {
    SceneObject* popup = Build(POPUP);
    Animator* animator = popup->Get<Animator>();
    // Hide leaves from Idle, so the trigger is kept through all of Show. At 0.4 seconds Show still
    // plays; by 1.0 Show and Hide have taken 0.7 and Hidden is reached.
    animator->SetTrigger("Hide");
    animator->SetTrigger("Hid");
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("no trigger Hid")));
    popup->SetActive(true);
    Run(0.4);
    EXPECT_EQ(animator->State(), "Show");
    Run(0.6);
    EXPECT_EQ(animator->State(), "Hidden");
    // The hold on Hidden keeps the last pose of Hide, where Idle would have gone back to the rest
    // scale of 2.
    EXPECT_EQ(popup->Find("panel")->LocalScale(), Vec3(0));
    popup->SetActive(false);
    // Enabling begins again at Show, and the trigger was used up the first time, so the animator
    // now comes to rest in Idle.
    popup->SetActive(true);
    Run(1);
    EXPECT_EQ(animator->State(), "Idle");
    EXPECT_EQ(popup->Find("panel")->LocalScale(), Vec3(2));
}

TEST_F(Animation, EventListenerMayDestroyTheAnimator) {
    const Handle<SceneObject> popup = Build(POPUP);
    // The event comes at 0.25 seconds, while the animator is in the middle of its own update, and
    // Run carries on well beyond it.
    popup->Get<Animator>()->onEvent.Listen(popup, [&](const std::string&) { popup->Destroy(); });
    popup->SetActive(true);
    Run(1);
    EXPECT_FALSE(popup);
}

TEST_F(Animation, MistakesNameTheirFileAndLine) {
    for (const std::string track :
         {R"(<Track target="nobody" property="scale" keys="0: 1"/>)", R"(<Track property="scale" keys="0: 1 Wobbly"/>)",
          R"(<Track property="scale" keys="1: 1, 0: 2"/>)", R"(<Track property="alpha" keys="0: 1"/>)",
          R"(<Track property="scale" keys=""/>)"}) {
        EXPECT_THAT([&] { Build("<Animator><State name='A'>\n" + track + "</State></Animator>"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(".xml:2")))
            << track;
    }
}

TEST_F(Animation, ClipsFadeQueueAndFreeze) {
    SceneObject* model = Build(R"(<ClipPlayer autoplay="Idle" fade="0.2">
      <Clip name="Idle"><Track property="position" keys="0: 0, 10: 0 10 0"/></Clip>
      <Clip name="Bite" length="0.5"><Track property="position" keys="0: 8 0 0"/></Clip>
    </ClipPlayer>)");
    ClipPlayer* player = model->Get<ClipPlayer>();
    Frames();
    player->CrossFade("Bite", false);
    player->CrossFadeQueued("Idle", true);
    Run(0.1);
    // Half of the 0.2 second fade has passed, so x is about halfway from Idle's 0 to Bite's 8.
    EXPECT_NEAR(model->LocalPosition().x, 4, 0.7);
    EXPECT_TRUE(player->IsPlaying("Bite"));
    Run(1);
    // Bite ends after its stated 0.5 seconds, its one key giving no length of its own, and the
    // queued Idle has then had time to fade in fully.
    EXPECT_TRUE(player->IsPlaying("Idle"));
    EXPECT_EQ(model->LocalPosition().x, 0);

    player->CrossFade("Idle", true, 0);
    // The first run lets any fade finish. A moving Idle would climb about 0.3 in the second run,
    // so an equal position shows that the 0 froze it.
    Run(0.3);
    const Vec3 frozen = model->LocalPosition();
    Run(0.3);
    EXPECT_EQ(model->LocalPosition(), frozen);
}

TEST_F(Animation, UndrawnEffectWaitsToBePlayedAndLastsAsLongAsItsLastPart) {
    ParticleSystem* effect = Build(R"(<ParticleSystem playOnEnable="false" duration="0.1">
      <ParticleSystem playOnEnable="false" rate="10" delay="0.2" duration="0.5" lifetime="0.1 0.3"/>
    </ParticleSystem>)")
                                 ->Get<ParticleSystem>();
    effect->Object()->Child(0)->Get<ParticleSystem>()->sprite = std::make_shared<Sprite>();
    Frames();
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    // The child sets the end: delay 0.2, duration 0.5 and longest lifetime 0.3 make 1.0 second,
    // though the parent's own duration is 0.1. The effect must still play at 0.9 and be over at
    // 1.1.
    Run(0.9);
    EXPECT_TRUE(effect->IsPlaying());
    Run(0.2);
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    effect->Stop(true);
    EXPECT_FALSE(effect->IsPlaying());
}

}  // namespace
}  // namespace gb
