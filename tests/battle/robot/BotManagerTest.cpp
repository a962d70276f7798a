/*
 * Covers the grid arithmetic for placing parts on a robot's side, and the upkeep of the player's
 * robots on loading. The BotGrids tests draw grids as text with Cells and call static functions of
 * BotManager on them; a cell index counts along the rows from the top left. The BotCollection
 * tests change the fixture's user, run Init or AddBotToCollection, and look at what the user then
 * owns.
 */
#include "battle/robot/BotManager.h"

#include "support/RobotTest.h"

namespace gb {
namespace {

/// "#./##" is two rows of two.
Grid Cells(std::string_view picture) {
    Grid grid;
    for (const char cell : picture) {
        if (cell != '/') grid.value.push_back(cell == '#');
    }
    // The width comes from dividing the cells by the rows, so the rows of a picture must be
    // equally long.
    grid.row = static_cast<int>(std::ranges::count(picture, '/')) + 1;
    grid.col = static_cast<int>(grid.value.size()) / grid.row;
    return grid;
}

TEST(BotGrids, AShapeFitsInsideTheSideAndOnFreeCellsOnly) {
    // The side is three by three with its centre, cell 4, taken. A shape at 2 would wrap round the
    // right edge and one at 6 would run off the bottom. The empty corner of "##/#." may lie over
    // the taken centre, since only filled cells need room.
    const Grid side = Cells(".../.#./...");
    const std::vector<std::tuple<const char*, int, bool>> cases{
        {"##", 0, true},     {"##", 2, false},   {"#/#", 6, false}, {"##", 3, false},
        {"##/##", 0, false}, {"##/#.", 0, true}, {"#", -1, false},  {"#", 9, false},
    };
    for (const auto& [shape, start, fits] : cases) {
        EXPECT_EQ(BotManager::CanFillGrid(start, Cells(shape), side), fits) << shape << " at " << start;
    }
    EXPECT_FALSE(BotManager::CanFillGrid(0, Cells("#"), Grid()));
}

TEST(BotGrids, StampsAndMirrors) {
    Grid side = Cells(".../..#");
    EXPECT_EQ(BotManager::FillGrid(1, Cells("##/#."), side), Cells(".##/.##"));
    side.Clear();
    // From the last cell, three of the four stamped cells fall outside the side. They are dropped
    // and do not wrap into another row.
    EXPECT_EQ(BotManager::FillGrid(5, Cells("##/##"), side), Cells(".../..#"));
    EXPECT_EQ(BotManager::FlipGrid(Cells("#../##.")), Cells("..#/.##"));
}

TEST(BotGrids, ADropThatDoesNotFitSlidesLeft) {
    const Grid side = Cells("..../....");
    // Three cells dropped at 7, the end of the second row of four, move back to 5 in the same row.
    // A shape wider than the side stops at the row's start, and one that is too tall is not moved
    // up, so the result may still not fit.
    const std::vector<std::tuple<const char*, int, int>> cases{
        {"###", 1, 1}, {"###", 2, 1}, {"###", 7, 5}, {"#####", 1, 0}, {"#/#", 4, 4}};
    for (const auto& [shape, index, start] : cases) {
        EXPECT_EQ(BotManager::AdjustGridIndex(index, side, Cells(shape)), start) << shape << " at " << index;
    }
}

using BotCollection = RobotTest;

TEST_F(BotCollection, TheStarterComesWheneverNoRobotIsOwnedAndNeverReplacesOne) {
    // The isFirstTime flag is set against the outcome in both halves: what decides is whether a
    // robot is owned. The used index of 4 would point past the single starter, so it has to return
    // to 0.
    user = {.isFirstTime = false, .currentUsedBot = 4};
    bots.Init(user, db, *factory);
    ASSERT_EQ(user.ownedBots.size(), 1u);
    EXPECT_EQ(user.ownedBots[0]->id, "B01");
    EXPECT_TRUE(user.ownedBots[0]->botParts.at(0)->isFixedPart);
    EXPECT_EQ(user.currentUsedBot, 0);

    user = {.isFirstTime = true, .ownedBots = {Robot("B02")}};
    bots.Init(user, db, *factory);
    ASSERT_EQ(user.ownedBots.size(), 1u);
    EXPECT_EQ(user.ownedBots[0]->id, "B02");
}

TEST_F(BotCollection, TheBuiltInPartIsNotAddedTwice) {
    bots.AddBotToCollection(Robot("B03"));
    ASSERT_EQ(user.ownedBots.size(), 2u);
    EXPECT_EQ(user.ownedBots[1]->botParts.size(), 1u);
}

TEST_F(BotCollection, SavedPartsThatNoLongerFitGoBackToTheInventory) {
    const auto kept = Part("S11", 1, true);
    const auto bot = Robot("B01", {kept, Part("S13", 1, true), Part("S13", 99), Part("S11", 4, true)});
    const auto fixed = bot->botParts[0];
    // A built-in part stays on the robot even with a slot index that makes no sense.
    fixed->slotIndex = 77;
    user.ownedBots = {bot};
    user.garageInventories.resize(2);
    bots.Init(user, db, *factory);

    EXPECT_THAT(bot->botParts, testing::ElementsAre(fixed, kept));
    // Removed parts are stacked by id in the first inventory, so the two S13 become one entry with
    // a count of 2.
    EXPECT_THAT(user.garageInventories[0].data,
                testing::ElementsAre(testing::FieldsAre("S13", 2), testing::FieldsAre("S11", 1)));
}

}  // namespace
}  // namespace gb
