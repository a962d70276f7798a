/*
 * Tries the robots' skills in a running battle. Arm builds a robot with exactly the skills a test
 * names, gives it energy and sets it in the middle of the arena. The test then places the others,
 * calls DoUseSkill with a skill's index and, for skills that need time to land, waits before
 * reading health, boxes, debuffs or statistics. Robot 0 is the player, and the statistics are kept
 * for it alone. Since Arm moves its robot to the middle, a test that wants it elsewhere calls Put
 * afterwards.
 */
#include "app/db/DBManager.h"
#include "battle/BattleTest.h"
#include "battle/skills/ProjectileController.h"

namespace gb {
namespace {

class SkillsTest : public BattleTest {
protected:
    /// Robot `id` (bot 1 unless told) in the middle of the arena, with these skills alone and 10 energy.
    CharacterController& Arm(const std::vector<SkillType>& types, int id = 1) {
        auto bot = std::make_shared<BotData>(BotData{.id = "B01"});
        for (const SkillType type : types) {
            // Takes the first part that carries the skill. The result is used without a check, so
            // a type passed to Arm must belong to some part in the database.
            const PartsDB& part = *std::ranges::find(Game().db->GetAllPartsDb(), type, &PartsDB::skill);
            // The parts are added in the order of the types, so the index given to DoUseSkill is
            // the position in that list. No built-in part is added, which would otherwise shift
            // the numbers.
            bot->botParts.push_back(std::make_shared<BotPartInUse>(part.partsId, part.placement));
        }
        Robot(id).SetSkinAndSkill(bot);
        Robot(id).characterStatus.energy = 10;
        return Put(id, {0, 0, 0});
    }

    float Health(int id) const { return Robot(id).characterStatus.currentHealth; }
};

TEST_F(SkillsTest, OnlyAimedSkillsAreFreeWithoutATarget) {
    using enum SkillType;
    for (const SkillType type : {Crunch, RocketLauncher, PoisonSting, Dash, SonicWave, ShellHead, Magnet, HealPack}) {
        SCOPED_TRACE(EnumName(type));
        const bool isAimed = type == Crunch || type == RocketLauncher || type == PoisonSting;
        // The others are sent home in each round, out of reach of the aimed skills and back from
        // wherever the last skill left them.
        Put(0, Where(Base(0)));
        Put(2, Where(Base(2)));
        Put(3, Where(Base(3)));
        CharacterController& robot = Arm({type});
        robot.DoUseSkill(0);
        // No time passes between the calls, so the second falls into the cooldown and must cost
        // nothing. The third names a skill the robot does not have and must be ignored.
        robot.DoUseSkill(0);
        robot.DoUseSkill(1);
        // An aimed skill without a target keeps all 10 energy and starts no cooldown. Any other
        // pays its price exactly once.
        EXPECT_EQ(robot.characterStatus.energy, isAimed ? 10 : 10 - robot.skills[0]->energyConsumption);
        EXPECT_EQ(robot.skills[0]->cooldownTimer > 0, !isAimed);
    }
}

TEST_F(SkillsTest, ABitePrefersARobotToANearerBase) {
    Fill(Base(0), 50);
    CharacterController& robot = Arm({SkillType::Crunch});
    Put(0, {0, 0, 10});
    // The base's centre is 6 to one side and robot 2 is 5 to the other. The base is large, so its
    // edge is nearer than the robot, and the robot is bitten all the same.
    Put(1, Where(Base(0)) + Vec3(6, 0, 0));
    Put(2, Where(robot) + Vec3(5, 0, 0));
    robot.DoUseSkill(0);
    // The bite costs the robot 90 health and leaves the 50 boxes alone. The next one, after the
    // cooldown, goes to the base and takes 40.
    EXPECT_EQ(Health(2), 410);
    EXPECT_EQ(Base(0).boxes.size(), 50u);
    test.Wait(3.1);
    robot.DoUseSkill(0);
    EXPECT_EQ(Base(0).boxes.size(), 10u);
}

TEST_F(SkillsTest, ARocketBlowsUpOnceHoweverMuchItTouches) {
    Stage().disableRespawn = true;
    // Two robots and two trees stand close together, so the rocket meets several at once. Each
    // robot must lose 50 a single time, and no projectile may be left behind.
    Put(2, {12, 0, 1.5f});
    Put(3, {12, 0, -1.5f});
    Put(ObjectType::Tree, {14, 0, 4});
    Put(ObjectType::Tree, {15.5f, 0, -1});
    Arm({SkillType::RocketLauncher}).DoUseSkill(0);
    test.Wait(1);
    EXPECT_EQ(Health(2), 450);
    EXPECT_EQ(Health(3), 450);
    EXPECT_EQ(Stage().respawnObjects.size(), 2u);
    EXPECT_EQ(Player::Find<ProjectileController>(), nullptr);
}

TEST_F(SkillsTest, AStingHitsAtAnyRangeEvenFromAFourthSlot) {
    for (const float distance : {3.2f, 8.0f, 15.0f}) {
        Put(2, {distance, 0, 0});
        // The sting is the fourth skill, index 3. The same 455 is expected at each distance, so
        // robot 2 has to begin every round with 500 health.
        Arm({SkillType::Dash, SkillType::Magnet, SkillType::HealPack, SkillType::PoisonSting}).DoUseSkill(3);
        test.Wait(0.5);
        EXPECT_EQ(Health(2), 455) << distance;
        EXPECT_TRUE(Robot(2).IsDebuffed(EffectType::PoisonDamage));
    }
}

TEST_F(SkillsTest, AWaveStunsThoseInRangeWhoHaveNoShield) {
    Put(0, {11, 0, 0});
    Put(2, {-9, 0, 0});
    // Robot 3 stands nearest but is shielded, and the player at 11 is out of range. That leaves
    // robot 2, at 9, as the one that is stunned.
    Put(3, {0, 0, 5}).SetInvulnerable(1);
    Arm({SkillType::SonicWave}).DoUseSkill(0);
    for (const int id : {0, 2, 3}) {
        EXPECT_EQ(Robot(id).IsDebuffed(EffectType::StunDamage), id == 2);
        EXPECT_EQ(Health(id), id == 2 ? 450 : 500);
    }
}

TEST_F(SkillsTest, OnlyThePlayersOwnSkillHitsAreCounted) {
    Put(0, {5, 0, 0});
    Put(2, {-5, 0, 0});
    Arm({SkillType::SonicWave}).DoUseSkill(0);
    EXPECT_EQ(Stats().numAttackUsingSkill[0], 0) << "a bot's wave that stuns the player";
    // The player was stunned by the bot's wave and has to recover before it can use a skill of its
    // own.
    test.WaitFor("the player to come round", [&] { return !Robot(0).IsDebuffed(EffectType::StunDamage); });

    Match().disableRespawn = true;
    Put(1, {5, 0, 0});
    Put(2, {-5, 0, 0});
    // Robot 3 is killed within the wave's range and with no attacker named. Respawning is off, so
    // it stays a wreck while the player's wave goes out.
    Put(3, {0, 0, 5}).DamageTaken(1e6, nullptr, KillType::Bump);
    Arm({SkillType::SonicWave}, 0).DoUseSkill(0);
    // The count goes up by robots hit, not by uses: one wave adds 2.
    EXPECT_EQ(Stats().numAttackUsingSkill[0], 2) << "one of the player's waves hits two robots, and passes a wreck";
}

TEST_F(SkillsTest, APlayersBlastAtItsOwnBaseIsNoSabotage) {
    Stage().disableRespawn = true;
    Fill(Base(0), 20);
    CharacterController& player = Arm({SkillType::RocketLauncher}, 0);
    Put(0, Where(Base(0)) + Vec3(8, 0, 0));
    // The bot rams the base as it lands on it, which is sabotage of its own.
    Put(2, Where(Base(0)) + Vec3(1, 0, 0));
    test.Wait(0.5);
    // Both figures are taken after the bot has rammed the base, so what changes later is the
    // rocket's doing.
    const size_t boxes = Base(0).boxes.size();
    const int rammed = Stats().numBaseSabotaged;
    player.DoUseSkill(0);
    test.Wait(1);
    EXPECT_LT(Base(0).boxes.size(), boxes) << "a blast spares no base";
    EXPECT_EQ(Stats().numSabotage, 0);
    EXPECT_EQ(Stats().numSabotageUsingSkill[0], 0);
    EXPECT_EQ(Stats().numBaseSabotaged, rammed);
    // The rocket still counts as one attack for the bot it hits beside the base, though the base
    // itself adds no sabotage.
    EXPECT_EQ(Stats().numAttackUsingSkill[0], 1);
}

TEST_F(SkillsTest, ADashStopsAtRobotsAndWalls) {
    const auto dashFrom = [&](float x) {
        CharacterController& robot = Arm({SkillType::Dash});
        // Put has to follow Arm, which would set the robot back in the middle.
        Put(1, {x, 0, 0}).DoUseSkill(0);
        test.Wait(1);
        EXPECT_EQ(robot.currentState, CharacterState::Normal);
        return Where(robot).x;
    };
    EXPECT_NEAR(dashFrom(0), 12, 0.3);
    EXPECT_LT(dashFrom(Stage().right - 5), Stage().right - 1);
    // Robot 2 is put in the way only now, as the first dash needs the path from 0 to 12 free.
    Put(2, {6, 0, 0});
    EXPECT_LT(dashFrom(0), 4);
    EXPECT_EQ(Health(2), 480);
}

TEST_F(SkillsTest, AMagnetBringsInTheBoxesAround) {
    CharacterController& robot = Arm({SkillType::Magnet});
    for (const float x : {5.0f, -5.0f, 9.0f}) {
        CollectibleBox* box = CollectibleBox::SpawnHidden(Game(), Stage().Object());
        box->Object()->SetPosition({x, 0.5f, 0});
        box->Object()->SetActive(true);
        // The point given is 0.1 from where the box already lies, so the box comes loose almost in
        // place and the distances of 5 and 9 still hold.
        box->DetachFromStageObject({{x, 0.5f, 0.1f}}, Vec3(0), DetachFrom::StageObject, false);
    }
    robot.DoUseSkill(0);
    test.Wait(1);
    // The boxes at 5 on either side are drawn in and loaded, while the one at 9 is out of the
    // magnet's reach.
    EXPECT_EQ(robot.Load(), 2);
}

}  // namespace
}  // namespace gb
