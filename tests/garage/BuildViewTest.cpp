/*
 * Works the garage's robot editor by simulated touch and checks what the robot, the inventory and
 * the part list hold afterwards. The Editor fixture boots the game, stocks a few parts and opens
 * the build tab; Mechanic then makes the gestures. Fit is the usual path: pick up a tile, hold it
 * over a cell, drop it, and see whether the robot's newest part is the one dropped.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ShellTest.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/ui/UIStates.h"
#include "battle/bots/BotData.h"
#include "battle/robot/BotManager.h"
#include "battle/robot/BotView.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/PartType.h"
#include "playtest/driver/Mechanic.h"

namespace gb {

namespace {

using enum PartType;
constexpr auto PART = GarageInventoryType::Part;

struct Editor : ShellTest {
    Editor() {
        Boot();
        WaitFor(GameState::MainMenu);
        // One of each of these six makes the "6" that the all-parts test expects, and the "5"
        // after it fits one.
        for (const char* id : {"S04", "S11", "S25", "A02", "A03", "A08"})
            Game().inventory->AddToInventory(PART, id, 1, false);
        mechanic.OpenTab(GarageState::Build);
    }

    // Success is judged by the id of the robot's last part alone. A refusal therefore shows only
    // when the part fitted before it has another id.
    bool Fit(const std::string& id, PartType side, int cell) {
        mechanic.ShowSide(side);
        mechanic.PickUpTile(id);
        mechanic.HoldOver(cell);
        mechanic.Drop();
        return Last().id == id;
    }
    const BotPartInUse& Last() const { return *mechanic.Robot().botParts.back(); }

    Mechanic mechanic{test, player};
};

TEST_F(Editor, PartSlidesInFromTheEdgeAndIsStoredMirroredOnTheLeft) {
    ASSERT_TRUE(Fit("S04", Right, 3));
    // Held over cell 3, the part is stored at 2, because it slides in from the edge. On the left,
    // S11 held over cell 0 is stored at 1 while the side's grid marks cells 0, 1 and 5, so a
    // stored index there is not the first cell covered.
    EXPECT_EQ(Last().slotIndex, 2);
    ASSERT_TRUE(Fit("S11", Left, 0));
    EXPECT_EQ(Last().slotIndex, 1);
    EXPECT_TRUE(Last().isLeftSide);
    EXPECT_EQ(mechanic.Editor().FindSide(Left)->gridData.value,
              std::vector<bool>({1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Editor, ShapeWithAGapInItsCornerLandsWhereItIsHeld) {
    ASSERT_TRUE(Fit("S25", Left, 0));
    // Cell 0 on the left gave S11 index 1 but gives this shape 2: the stored index depends on the
    // shape too.
    EXPECT_EQ(Last().slotIndex, 2);
}

TEST_F(Editor, FourthSkillIsRefusedButAPlainPartIsNot) {
    ASSERT_TRUE(Fit("A02", Top, 0) && Fit("A03", Back, 0));
    EXPECT_FALSE(Fit("A08", Right, 0));
    EXPECT_EQ(mechanic.Held(PART, "A08"), 1);
    // A plain part goes into the very cell that refused A08, so the cell was not the reason.
    EXPECT_TRUE(Fit("S04", Right, 0));
}

TEST_F(Editor, QuitInMidDragKeepsThePartExactlyOnce) {
    ASSERT_TRUE(Fit("S04", Right, 0));
    mechanic.PickUpCell(0);
    ASSERT_TRUE(mechanic.Editor().isDragging);
    test.QuitGame();
    Boot();
    // Both counts matter: a part in mid-drag could be lost, or end up in the inventory and on the
    // robot at once.
    EXPECT_EQ(mechanic.Held(PART, "S04"), 1);
    EXPECT_EQ(mechanic.Robot().botParts.size(), 1u);
}

TEST_F(Editor, RelistingKeepsItsScrollAndAnotherListStartsAtItsBeginning) {
    // Three of each, so that fitting one S29 leaves two and does not use up its entry.
    for (const char* id : {"A06", "A07", "S07", "S16", "S17", "S18", "S29"})
        Game().inventory->AddToInventory(PART, id, 3, false);
    const ScrollView& scroll = *mechanic.Garage().inventoryView->scrollArea;
    mechanic.ShowSide(Top);
    mechanic.Tile("S29");
    // Without a list scrolled this far, the check after the fit would prove nothing.
    ASSERT_GT(scroll.NormalizedPosition(), 0.8f);
    ASSERT_TRUE(Fit("S29", Top, 0));
    EXPECT_GT(scroll.NormalizedPosition(), 0.8f);
    mechanic.ShowSide(Back);
    EXPECT_EQ(scroll.NormalizedPosition(), 0);
}

TEST_F(Editor, TheAllPartsTabCountsEveryPartBesideItsName) {
    const auto& tabs = mechanic.Garage().inventoryView->tabs;
    const auto all = std::ranges::find(tabs, PartType_Count, &InventoryView::PlacementTab::type);
    ASSERT_NE(all, tabs.end());
    const auto count = [] { return Player::Find("allCountText")->Get<Text>()->text; };
    EXPECT_EQ(all->textActive->text, CopyText(CopyEnum::GARAGE_TAB_BUILD_ALLPARTS));
    EXPECT_EQ(count(), "6");
    ASSERT_TRUE(Fit("S04", Right, 0));
    EXPECT_EQ(count(), "5");
}

TEST_F(Editor, EveryBottomPartSpansItsBodysGrid) {
    // A bottom part that could stand off the grid's left edge would be stored on the left, and only flank parts have
    // a model for that.
    const BotManager& robots = *Game().botManager;
    for (const PartsDB& body : Game().db->GetAllPartsDb()) {
        if (body.placement != Body) continue;
        BotView* view =
            robots.SpawnBot(robots.GetBotDataForMilestone(std::make_shared<BotData>(BotData{.id = body.partsId})),
                            mechanic.Garage().Object());
        for (const PartsDB& part : Game().db->GetAllPartsDb()) {
            // With equal widths a bottom part has just one column where it can stand, so it cannot
            // be off the left edge.
            if (part.placement == Bottom)
                EXPECT_EQ(part.grid.col, view->GetSlot(Bottom, false)->col) << body.partsId << " " << part.partsId;
        }
        view->Object()->Destroy();
    }
}

// Lifting the finger and pressing again between two physics steps still ends the drag.
TEST_F(Editor, ALiftAndAQuickTapOnTheAllPartsTabSendTheDraggedPartBack) {
    mechanic.ShowSide(Right);
    mechanic.PickUpTile("S04");
    const auto& tabs = mechanic.Garage().inventoryView->tabs;
    const auto all = std::ranges::find(tabs, PartType_Count, &InventoryView::PlacementTab::type);
    ASSERT_NE(all, tabs.end());
    // A low blend means a physics step has just passed, which leaves room for the release and the
    // tap before the next one.
    test.WaitFor("the next frame to have no physics step", [] { return Time::PhysicsBlend() < 0.15f; });
    player.Release();
    player.TapAt(Player::CenterOf(all->button->Object()));
    test.Wait(0.4);
    EXPECT_EQ(mechanic.Garage().inventoryView->currentPartType, PartType_Count);
    EXPECT_FALSE(mechanic.Editor().isDragging);
    EXPECT_EQ(mechanic.Held(PART, "S04"), 1);
    EXPECT_TRUE(std::ranges::none_of(mechanic.Robot().botParts, [](const auto& part) { return part->id == "S04"; }));
}

TEST_F(Editor, EachSwipeTurnsTheRobotOnce) {
    const Vec2 middle(540, 1200);
    // Each swipe starts from the side the one before it left, so the order matters. The 100 px
    // swipe is too short and stays on Right, a second swipe up stays on Top, and a swipe down from
    // Top leads to Front, not back to Right.
    const std::pair<Vec2, PartType> swipes[] = {{{500, 0}, Right}, {{500, 0}, Back},  {{-500, 0}, Right},
                                                {{100, 0}, Right}, {{0, -400}, Top},  {{0, -400}, Top},
                                                {{0, 400}, Front}, {{0, 400}, Bottom}};
    for (const auto& [travel, side] : swipes) {
        player.Drag(middle, middle + travel);
        test.Wait(0.4);
        EXPECT_EQ(mechanic.Garage().inventoryView->currentPartType, side);
    }
}

}  // namespace

}  // namespace gb
