/*
 * Checks what bot 1 decides to do when its options are cut down to a single action. Choice places
 * the bot, swaps the actions of a stock behaviour and restarts the brain, which picks its target
 * during the start, so the result can be read without a frame passing. Tests set up loads and
 * bases first, then compare that target, and in places let time run to see the bot carry it out.
 */
#include "battle/BattleTest.h"

namespace gb {
namespace {

class BotBrainTest : public BattleTest {
protected:
    /// Starts bot 1 in the middle, with only these actions, and returns what it goes for at once.
    SceneObject* Choice(std::vector<AIAction> actions) {
        Put(1, {0, 0, 0});
        // The rest of the stock behaviour is kept, so the actions are all that differs.
        AIBehaviourConfig behaviour = Match().GetBehaviour("Attacker");
        behaviour.actions = std::move(actions);
        // The brain is stopped and its fail count and range put back to their starting values, so
        // that one choice does not colour the next within a test.
        Brain().StopAI();
        Brain().ApplyBehaviour(behaviour);
        Brain().actionFailCount = 0;
        Brain().rangeMultiplier = 1;
        Brain().StartAI();
        return Brain().target;
    }

    AITest& Brain() const { return *Robot(1).aiManager; }
};

TEST_F(BotBrainTest, ItGoesHomeWhenLoadedOrAfterSixDeclines) {
    Robot(1).characterStatus.capacity = 10;
    // 7 boxes of 10 do not send the bot home by themselves; the eighth, added below, does.
    Load(Robot(1), 7);
    EXPECT_EQ(Choice({AIAction::Defensive}), nullptr);
    test.WaitFor("it to give up", [&] { return Brain().aiState == AIState::GO_TO_BASE; });
    // Choice set the multiplier to 1, so the rest has built up through the declines.
    EXPECT_EQ(Brain().rangeMultiplier, 22);

    Load(Robot(1), 1);
    EXPECT_EQ(Choice({AIAction::Defensive}), Base(1).Object());
    test.WaitFor("the delivery", [&] { return Base(1).boxes.size() == 8; });
}

TEST_F(BotBrainTest, ItAttacksTheRichestWithinSight) {
    for (const int id : {0, 2, 3}) Put(id, {4 * id - 6, 0, 6}).characterStatus.capacity = 10;
    Load(Robot(2), 5);
    // A robot loaded to 5 of 10 is not worth an attack.
    EXPECT_EQ(Choice({AIAction::Attack}), nullptr);
    Load(Robot(2), 2);
    Load(Robot(3), 7);
    Load(Robot(0), 6);
    // Robots 2 and 3 carry 7 each and robot 0 carries 6. Of the two richest, robot 2 stands
    // nearer, about 6.3 away against 8.5.
    EXPECT_EQ(Choice({AIAction::Attack}), Robot(2).Object());
}

TEST_F(BotBrainTest, ItSabotagesTheFullestBaseButItsOwn) {
    const int half = Base(0).boxCount / 2;
    // The bot's own base is the fullest of all throughout and must still be passed over. Base 0,
    // one box short of half, is not full enough either, so at first there is no target.
    Fill(Base(1), half + 50);
    Fill(Base(0), half - 1);
    EXPECT_EQ(Choice({AIAction::Sabotage}), nullptr);
    Fill(Base(2), half);
    Fill(Base(3), half + 10);
    Put(3, Where(Base(3)) + Vec3(0, 0, -8));
    EXPECT_EQ(Choice({AIAction::Sabotage}), Base(3).Object());
    test.WaitFor("the ramming", [&] { return std::ssize(Base(3).boxes) < half + 10; });
}

TEST_F(BotBrainTest, ItCopesWithVanishedTargetsEmptyStatsAndUnknownLabels) {
    Stage().DestroyResource(Put(ObjectType::Tree, {8, 0, 0}), nullptr, -1);
    SceneObject* box = Choice({AIAction::CollectMaterials});
    ASSERT_NE(box, nullptr);
    // The box disappears while the bot is on its way to it, and the brain has to get through the
    // next half second without it.
    box->Destroy();
    test.Wait(0.5);

    for (int id = 1; id < 4; ++id) {
        // Shares of a capacity or energy of 0 would divide by zero. A NaN from that could spread
        // into the position, which the last check would catch.
        Robot(id).characterStatus.capacity = Robot(id).characterStatus.maxEnergy = 0;
        Robot(id).aiManager->ApplyBehaviour(Match().GetBehaviour("no such label"));
        Robot(id).aiManager->StartAI();
    }
    test.Wait(10);
    EXPECT_TRUE(Brain().aiRunning);
    EXPECT_TRUE(std::isfinite(glm::length(Where(Robot(1)))));
}

TEST_F(BotBrainTest, PresetsAreReplacedByNameAndTheLastOneServesAll) {
    AIBotPreset presets;
    RandomManager random;
    EXPECT_THROW(presets.GetBotDataFromPreset(AIDifficulty::Hard, random, true), std::runtime_error);
    // The name is the last part of the path, so both entries are called Rookie and the second
    // takes the place of the first. Two draws then show that a single preset can be handed out
    // again.
    presets.AddPreset(AIDifficulty::Hard, "Elsewhere/Rookie", "Gatherer");
    presets.AddPreset(AIDifficulty::Hard, "Blueprints/AIBots/Robots/Rookie", "Attacker");
    for (int draw = 0; draw < 2; ++draw) {
        const auto opponent = presets.GetBotDataFromPreset(AIDifficulty::Hard, random, true);
        EXPECT_EQ(opponent.presetName, "Rookie");
        EXPECT_EQ(opponent.behaviourName, "Attacker");
    }
}

}  // namespace
}  // namespace gb
