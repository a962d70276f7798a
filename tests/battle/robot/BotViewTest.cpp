/*
 * Checks what a robot's view shows after its data changes: which default features are hidden,
 * which object stands for a skill, which clip plays and how a new part bounces. Each test spawns a
 * view through the fixture's bots and reads the scene objects beneath it. Changing botData has no
 * say in the view until RefreshView is called, and animations move on only while Run passes time.
 */
#include "battle/robot/BotView.h"

#include "engine/animation/ParticleSystem.h"
#include "support/RobotTest.h"

namespace gb {
namespace {

using BotViewTest = RobotTest;

TEST_F(BotViewTest, PartsHideTheDefaultsTheyReplaceUntilTakenOff) {
    BotView* view = bots.SpawnBot(Robot("B01"), nullptr);
    const auto hidden = [&] {
        std::string names;
        // The names are gathered in this fixed order, each followed by a space, which is why the
        // expected strings end in one.
        for (const char* name : {"leftEye", "rightEye", "teeth", "fins", "legs"}) {
            if (!view->Object()->Find(name)->IsActive()) names += std::string(name) + " ";
        }
        return names;
    };
    const std::vector<std::tuple<const char*, int, const char*>> cases{
        {"S01", 3, "leftEye rightEye "},
        {"S02", 4, "teeth "},
        {"S02", 0, "rightEye teeth "},
        {"S07", 0, "fins "},
        {"S05", 0, "legs "},
        {"S13", 0, ""},
    };
    // One view serves all the cases, so each refresh must also bring back what the case before had
    // hidden. The last part hides nothing and proves it.
    for (const auto& [id, slot, expected] : cases) {
        view->botData = Robot("B01", {Part(id, slot)});
        view->RefreshView(false, 1, 0);
        EXPECT_EQ(hidden(), expected) << id << " at " << slot;
    }
    EXPECT_EQ(view->GetSlot(PartType::Top, false)->slots[0]->ChildCount(), 0);
}

TEST_F(BotViewTest, SkillsKeepTheirNumbersWhateverIsMissing) {
    // A hand-edited save may put a part where no body has room at all.
    auto misplaced = Part("A04", 0);
    misplaced->placement = PartType::Body;
    // Skill 0 is the built-in part. S13 has no skill and takes no number, so A03 is 1, the
    // misplaced A04 is 2 and A02 is 3.
    BotView* view = bots.SpawnBot(Robot("B01", {Part("S13", 99), Part("A03", 99), misplaced, Part("A02", 1)}), nullptr);
    // A skill whose part could not be mounted is answered with the robot's own object, so the
    // later skills keep their numbers and callers still get something to work with.
    EXPECT_EQ(view->GetSkillPart(1), view->Object());
    EXPECT_EQ(view->GetSkillPart(2), view->Object());
    SceneObject* launcher = view->GetSkillPart(3);
    EXPECT_EQ(launcher->Parent(), view->GetSlot(PartType::Top, false)->slots[1].Get());
    EXPECT_THROW(view->GetSkillPart(4), std::out_of_range);

    const auto* muzzle = launcher->GetInChildren<ParticleSystem>();
    // Showing skill 0 must leave the launcher's muzzle alone, which ties the effect to the number
    // asked for.
    view->ShowSkillMuzzle(0);
    EXPECT_FALSE(muzzle->IsPlaying());
    view->ShowSkillMuzzle(3);
    EXPECT_TRUE(muzzle->IsPlaying());
}

TEST_F(BotViewTest, ClipsReachMountedPartsAndQueue) {
    BotView* view = bots.SpawnBot(Robot("B01"), nullptr);
    EXPECT_TRUE(view->IsPlayingAnimation("Idle"));
    // The jaw belongs to the mounted built-in part and not to the body, so its turning shows that
    // the clip was passed on.
    const SceneObject* jaw = view->GetSkillPart(0)->Find("jaw");
    const float atRest = jaw->LocalRotation().x;
    view->TriggerAnimation("Die", false);
    Run(1);
    EXPECT_GT(std::abs(jaw->LocalRotation().x - atRest), 0.1f);

    view->TriggerAnimation("Hit", false);
    // A queued clip does not cut off the running one: Hit goes on, and Walk follows once it has
    // ended.
    view->TriggerQueueAnimation("Walk", true);
    EXPECT_TRUE(view->IsPlayingAnimation("Hit"));
    Run(1);
    EXPECT_TRUE(view->IsPlayingAnimation("Walk"));
}

TEST_F(BotViewTest, TheLastPartBouncesAndSettles) {
    // A bare B01 carries just its built-in part, so that is the last part and the one that
    // bounces.
    BotView* view = bots.SpawnBot(Robot("B01"), nullptr);
    view->RefreshView(true, 1.5f, 1);
    Run(0.5);
    EXPECT_NEAR(view->GetSkillPart(0)->LocalScale().x, 1.5f, 0.05f);
    Run(0.6);
    // The scale is compared exactly, so the bounce has to finish on 1 and not merely near it.
    EXPECT_EQ(view->GetSkillPart(0)->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace gb
