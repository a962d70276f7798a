/*
 * Follows boxes and objects through the arena: out of trees, onto robots, into bases and off them
 * again when rammed, along with the rules for landing, stacking and respawning. The rules that
 * need no match are tested by themselves; the others run on the stripped arena of BattleTest,
 * where each object in play was put there by the test, so that boxes can be counted exactly.
 */
#include "battle/BattleTest.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/RecordJson.h"
#include "engine/physics/BoxCollider.h"

namespace gb {
namespace {

using ArenaTest = BattleTest;

TEST(ArenaRules, WhatIsThrownOverAnEdgeLandsInside) {
    const ArenaBounds bounds{.left = -10, .right = 10, .up = 8, .down = -8};
    EXPECT_EQ(bounds.Landing({0, 2, 0}, {3, 0, -4}), Vec3(3, 0.5f, -4));
    // 9 + 3 and -7 - 4 both pass an edge, so the throw is turned round on each axis: 9 - 3 = 6 and
    // -7 + 4 = -3. Height is set to 0.5 in either case.
    EXPECT_EQ(bounds.Landing({9, 0, -7}, {3, 0, -4}), Vec3(6, 0.5f, -3));
    EXPECT_EQ(bounds.CheckOutOfBoundary({99, 3, 99}), Vec3(10, 3, 8));
}

TEST(ArenaRules, ABaseIsStackedInLayersOfSixByEight) {
    EXPECT_TRUE(StageManager::GenerateBaseBP(0).components.empty());
    const auto slots = StageManager::GenerateBaseBP(49).components;
    // A layer holds 48 boxes, so slot 47 ends the first one and slot 48 starts the next, 0.55
    // higher and at the opposite corner.
    EXPECT_LT(glm::distance(slots[47].position, Vec3(-1.375f, 2, -1.925f)), 1e-4);
    EXPECT_LT(glm::distance(slots[48].position, Vec3(1.375f, 2.55f, 1.925f)), 1e-4);
}

TEST_F(ArenaTest, BoxesGoFromATreeOverTheRobotIntoItsBase) {
    // With no batteries among the drops, what the tree yields can be compared with its box count.
    Config().mapConfig.batteryDropPercentage = 0;
    CharacterController& robot = Put(0, {0, 0, 0});
    robot.characterStatus.capacity = 3;
    StageObject& tree = Put(ObjectType::Tree, {1, 0, 0});
    test.Wait(1);
    EXPECT_EQ(Stats().spawnMaterialDrop, tree.boxCount);
    EXPECT_EQ(robot.Load(), 3);
    EXPECT_EQ(Stats().spawnMaterialCollected, 3);
    EXPECT_EQ(std::ssize(Stage().boxesInFloor), tree.boxCount - 3);

    // A full base leaves the rest with the robot.
    Match().holdTimer = true;
    // The base has room for two of the three boxes the robot carries, so one stays with it.
    Fill(Base(0), Base(0).boxCount - 2);
    Put(0, Where(Base(0)));
    test.Wait(1);
    EXPECT_EQ(robot.Load(), 1);
    EXPECT_EQ(Match().basePercentages[0], 100);
}

TEST_F(ArenaTest, OnlyFixedBatteriesComeBackOnceTheBudgetIsSpent) {
    StageObject& tree = Put(ObjectType::Tree, {0, 0, 0});
    StageObject& battery = Put(ObjectType::Battery, {5, 0, 0});
    for (const bool isSpent : {false, true}) {
        // The first pass runs with budget left and brings both objects back, so the second has
        // something to destroy after the budget is spent.
        if (isSpent) Match().AddMaterialsCount(Stage().maxMaterials);
        Stage().DestroyResource(tree, nullptr, -1);
        Stage().DestroyResource(battery, nullptr, -1);
        // Waits for the slower of the two cooldowns, with a little to spare.
        test.Wait(std::max(tree.respawnCooldown, battery.respawnCooldown) + 0.1);
        EXPECT_EQ(tree.collider->IsEnabled(), !isSpent);
        EXPECT_TRUE(battery.collider->IsEnabled());
        EXPECT_EQ(Match().isLateGame, isSpent);
    }
}

TEST_F(ArenaTest, ARespawnWithNowhereToGoStaysWhereItIs) {
    // With radii this large no spot in the arena is far enough from its neighbours, so the search
    // must give up and answer with the present position.
    for (StageObject* object : Stage().activeObjects) object->radius = object->objectType == ObjectType::Tree ? 0 : 500;
    const StageObject& bush = Put(ObjectType::Bush, {3, 0, 4});
    EXPECT_EQ(Stage().GetSpawnPos(bush), Vec3(3, 0, 4));
    EXPECT_EQ(Stage().GetBushSpawnPos(bush), Vec3(3, 0, 4));
}

TEST_F(ArenaTest, RammingABaseCostsItBoxesAndTheRobotHealth) {
    Fill(Base(1), 50);
    // Keeps the base's own robot out of the collision.
    Put(1, {0, 0, 0});
    CharacterController& robot = Put(0, Where(Base(1)) - Vec3(2, 0, 2));
    test.Wait(0.7);
    EXPECT_EQ(robot.characterStatus.currentHealth, 480);
    // The attack counts as thousandths of a full base, rounded down: with a box count of 500, an
    // attack of 40 would knock off 40 * 500 / 1000 = 20 boxes and leave 30.
    EXPECT_EQ(std::ssize(Base(1).boxes), 50 - 40 * Base(1).boxCount / 1000);
    // The robot began less than 3 away, so it has been thrown back, and it is in its normal state
    // again by now.
    EXPECT_GT(glm::distance(Where(robot), Where(Base(1))), 7);
    EXPECT_EQ(robot.currentState, CharacterState::Normal);
}

TEST_F(ArenaTest, AHitTooWeakForOneBoxRemovesNone) {
    Fill(Base(1), 50);
    Robot(0).characterStatus.attack = 0.5f;
    // Hits the base once through a robot with hardly any attack and once with no robot and a value
    // of 0; neither may be rounded up to a box.
    Stage().DestroyResource(Base(1), Robot(0).Object(), -1);
    Stage().DestroyResource(Base(1), nullptr, 0);
    EXPECT_EQ(Base(1).boxes.size(), 50u);
}

TEST_F(ArenaTest, TheBlueprintOfABuiltObjectHasItsBoxesFromTheGroundUp) {
    const TemporaryFolder folder;
    auto* stack = Resources::Load<Template>("Arenas/Objects/CubeStack")->Instantiate<StageObject>(Stage().Object());
    // Init comes first, so that the object is built before its blueprint is written out.
    stack->Init(Game(), std::nullopt);
    stack->GenerateBlueprint(folder.Path());
    const auto written = FromJson<StageObjectBlueprint>(ReadFile(folder.Path() / "CubeStack.json"));
    EXPECT_EQ(written.components.size(), stack->blueprint->components.size());
    EXPECT_EQ(written.components.at(0).assetName, "Cube");
    // Boxes at the same height may come in any order; each must be no lower than the one before
    // it.
    EXPECT_TRUE(std::ranges::is_sorted(written.components, {}, [](const auto& box) { return box.position.y; }));
}

}  // namespace
}  // namespace gb
