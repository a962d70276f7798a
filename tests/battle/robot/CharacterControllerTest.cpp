/*
 * Covers a robot's life in the arena: where its carried boxes sit, collisions, death and respawn,
 * debuffs, healing and energy. Apart from the StackSlots test, each places robots with Put, sets
 * their status directly and lets the battle run for a measured time. The waits fall just before
 * and just after a change is due, so they pin its timing as well as its result. A healthy robot
 * has 500 health here.
 */
#include "app/config/Parameter.h"
#include "battle/BattleTest.h"

namespace gb {
namespace {

using CharacterTest = BattleTest;

TEST(StackSlots, BoxesBeyondTheLastWholeLayerShareASlot) {
    const float s = Parameter::BOX_SIZE;
    EXPECT_TRUE(StackSlots(0).empty());
    // A layer holds nine boxes, three by three. Five do not fill one, so they all lie in its first
    // place.
    EXPECT_THAT(StackSlots(5), testing::Each(Vec3(s, 0, s)));
    // The tenth box of ten has no whole layer of its own and stays at height 0. With 18 the second
    // layer is complete, and index 10 is its second place, one step across at height s.
    EXPECT_EQ(StackSlots(10)[9], Vec3(-s, 0, -s));
    EXPECT_EQ(StackSlots(18)[10], Vec3(0, s, s));
}

TEST_F(CharacterTest, ABumpHurtsAndBouncesBoth) {
    Put(0, {0, 0, 0}).characterStatus.attack = 100;
    Put(1, {-5, 0, 0}).botDirection = RIGHT;
    test.WaitFor("the bump", [&] { return Robot(0).currentState == CharacterState::Hit; });
    // Without this the robot would drive back in after the bounce and spoil both the health and
    // the positions.
    Robot(1).botDirection = Vec3(0);
    test.Wait(1);
    EXPECT_EQ(Robot(0).characterStatus.currentHealth, 480);
    // Both are hurt in one bump: the robot with attack 100 costs the other 50 and loses 20 itself.
    EXPECT_EQ(Robot(1).characterStatus.currentHealth, 450);
    EXPECT_GT(Where(Robot(0)).x, 2);
    EXPECT_LT(Where(Robot(1)).x, -5);
}

TEST_F(CharacterTest, TheKilledDropTheirLoadAndComeBackShieldedAtHome) {
    CharacterController& victim = Put(1, {0, 0, 0});
    Load(victim, 4);
    victim.characterStatus.currentHealth = 20;
    // The first hit takes the 20 health that is left, so 20 and not 30 counts as damage given. The
    // second meets a dead robot and adds neither damage nor a kill.
    for (int hit = 0; hit < 2; ++hit) victim.DamageTaken(30, &Robot(0), KillType::Crunch);
    EXPECT_EQ(Stats().damageGiven, 20);
    EXPECT_EQ(Stats().kill, 1);
    EXPECT_EQ(Stage().boxesInFloor.size(), 14u);

    test.Wait(4.9);
    EXPECT_EQ(victim.currentState, CharacterState::Dead);
    // The respawn comes between 4.9 and 5.2 seconds after death. The hit that follows at once must
    // do nothing, because the robot returns shielded.
    test.WaitFor("the respawn", [&] { return victim.currentState == CharacterState::Normal; }, 0.3);
    EXPECT_LT(glm::distance(Where(victim), Base(1).charSpawnPosTransform->Position()), 0.5f);
    victim.DamageTaken(30, &Robot(0), KillType::Bump);
    EXPECT_EQ(victim.characterStatus.currentHealth, 500);
    EXPECT_TRUE(victim.aiManager->aiRunning);
}

TEST_F(CharacterTest, PoisonsAddUpAndAStunHolds) {
    CharacterController& robot = Put(1, {0, 0, 0});
    robot.GiveDebuffEffect(EffectType::PoisonDamage);
    robot.GiveDebuffEffect(EffectType::PoisonDamage);
    // Each poison leaves 0.3 of the speed and the two multiply: 0.3 times 0.3 is 0.09.
    EXPECT_NEAR(robot.characterStatus.speed, robot.originalSpeed * 0.09f, 1e-4);
    robot.GiveDebuffEffect(EffectType::StunDamage);
    robot.botDirection = RIGHT;
    test.Wait(2.9);
    EXPECT_EQ(Where(robot), Vec3(0));
    test.Wait(2.2);
    EXPECT_GT(Where(robot).x, 1);
    // Once the effects have run out the speed must equal the original exactly, with no rounding
    // left over from slowing and restoring.
    EXPECT_EQ(robot.characterStatus.speed, robot.originalSpeed);
}

TEST_F(CharacterTest, ItMendsAtHomeAndTakesOnlyTheEnergyItHasRoomFor) {
    CharacterController& robot = Put(0, Where(Base(0)));
    robot.characterStatus.currentHealth = 430;
    test.Wait(3.5);
    EXPECT_EQ(robot.characterStatus.currentHealth, 500);
    // The healing stops at full health, and only the 70 points really gained are counted.
    EXPECT_EQ(Stats().healthRecovered, 70);

    robot.AddEnergy(99);
    EXPECT_EQ(Stats().energyCollected, robot.characterStatus.maxEnergy);
    Put(ObjectType::Battery, Where(robot));
    test.Wait(0.2);
    EXPECT_TRUE(Stage().fixedPlaceBatteries.empty());
    // One unit spent makes room while the robot still stands at the battery, and it is full again
    // within 0.2 seconds.
    --robot.characterStatus.energy;
    test.Wait(0.2);
    EXPECT_EQ(robot.characterStatus.energy, robot.characterStatus.maxEnergy);
}

}  // namespace
}  // namespace gb
