/*
 * Works the garage by taps and drags, and reads the game's own objects to learn where things are
 * and when a move has taken effect. Garage looks the screen up at each call and fails the playtest
 * if another is shown, so moves that go through it need the garage open. A drag is put together
 * from PickUpTile or PickUpCell, then HoldOver, then Drop, and the finger stays down in between.
 */
#include "playtest/driver/Mechanic.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/db/DBRecords.h"
#include "app/save/UserData.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "battle/bots/BotData.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "garage/build/BotCustomizationGrid.h"
#include "garage/build/BotPartImageModel.h"
#include "garage/build/BuildView.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/ItemView.h"
#include "garage/inventory/PartType.h"
#include "garage/research/ResearchResultPopup.h"
#include "garage/road/RewardMilestoneItemUI.h"
#include "garage/road/RewardsMilestonePopup.h"
#include "playtest/scenarios/Shell.h"

namespace gb {

GaragePopup& Mechanic::Garage() const {
    auto* garage = GameOf(test).ui->CurrentScreen<GaragePopup>();
    test.Check(garage, "the garage is shown");
    return *garage;
}

BuildView& Mechanic::Editor() const {
    return *Garage().buildView;
}

BotData& Mechanic::Robot() const {
    const UserData& user = test.Game().userData;
    return *user.ownedBots.at(user.currentUsedBot);
}

int Mechanic::Held(GarageInventoryType type, const std::string& id) const {
    for (const auto& entry : GameOf(test).inventory->GetInventoryAnyPartType(type)) {
        if (entry.id == id) return entry.count;
    }
    // A part that is not in the inventory is held zero times, which is no error.
    return 0;
}

void Mechanic::OpenTab(GarageState tab) {
    const GaragePopup& garage = Garage();
    // The tab's value is the index, so the buttons must stand in the order of GarageState.
    player.Tap(
        std::array{garage.buttonMainMenu, garage.buttonCustomize, garage.buttonResearch}[static_cast<size_t>(tab)]
            .Get());
    test.WaitFor("the tab " + EnumName(tab), [&] { return garage.garageState == tab; });
    test.Wait(0.4);
}

void Mechanic::ShowSide(PartType side) {
    player.Tap("tab" + EnumName(side));
    test.Wait(0.4);
}

ItemView& Mechanic::Tile(const std::string& id) {
    const InventoryView& list = *Garage().inventoryView;
    for (const auto& tile : list.itemViewList) {
        // Tiles that are not live can still be in the list, and must be passed over before their
        // part is read.
        if (!tile->IsLive() || tile->partsDB->partsId != id) continue;
        const float y = list.scrollArea->Rect().WorldArea().Center().y;
        test.WaitFor(
            "the tile to come into view",
            [&] {
                const float beyond = Player::CenterOf(tile->Object()).x - 540;
                // Within 450 of the middle, from 90 to 990, the tile is near enough, but the list
                // must also have come to rest, or the place read from the tile would be out of
                // date.
                if (std::abs(beyond) < 450) return !list.scrollArea->IsMoving();
                // The finger travels twice the pull, so the list is dragged by the missing
                // distance, up to 600 pixels at a time. A tile 500 too far right gives a pull of
                // 250 and a drag from 790 to 290. Returning false has the place measured again.
                const float pull = std::clamp(beyond / 2, -300.0f, 300.0f);
                player.Drag({540 + pull, y}, {540 - pull, y}, 0.3);
                return false;
            },
            120);
        return *tile;
    }
    throw std::runtime_error("the list has no tile of " + id);
}

Vec2 Mechanic::CellCenter(int cell) const {
    return Player::CenterOf(Editor().FindSide(Editor().currentType)->cells.at(cell)->Object());
}

void Mechanic::PickUpTile(const std::string& id) {
    // Tile may scroll the list, so the centre is taken only after it has returned.
    const Vec2 tile = Player::CenterOf(Tile(id).Object());
    player.Press(tile);
    player.MoveTo(tile + Vec2(0, 260), 0.2);
    test.Check(Editor().isDragging, "pulling a tile upwards drags its part");
    test.Wait(0.35);
}

void Mechanic::PickUpCell(int cell) {
    player.Press(CellCenter(cell));
    player.MoveTo(CellCenter(cell) - Vec2(0, 60), 0.1);
}

void Mechanic::HoldOver(int cell) {
    const BuildView& editor = Editor();
    // On the Back side the shape is measured from cell `col - 1`, which is 2 for a part three
    // columns wide, and on the others from cell 0.
    const int corner = editor.currentType == PartType::Back ? editor.draggedPart->grid.col - 1 : 0;
    const Vec2 shapeStart = Player::CenterOf(editor.imageModel->gridInfo.at(corner)->Object());
    // Moves the finger by the gap between the shape's start and the cell, wherever the finger
    // holds the part. If the shape starts at x 300 and the cell is at 360, the finger goes 60 to
    // the right.
    player.MoveTo(Input::PointerPosition() + CellCenter(cell) - shapeStart, 0.2);
    test.Wait(0.1);
}

void Mechanic::Drop() {
    player.Release();
    test.Wait(0.4);
}

void Mechanic::Research(const std::string& id) {
    player.Tap(&Tile(id));
    player.Tap("createButton");
    // The popup is read just below, so it must be open first.
    WaitForPopup(test, PopupState::ResearchResult);
    const auto& reveal = *GameOf(test).ui->CurrentPopup<ResearchResultPopup>();
    test.WaitFor("the reveal", [&] { return reveal.StateCorrect(); });
}

void Mechanic::OpenReward(int milestone) {
    WaitForPopup(test, PopupState::TrophyMilestone);
    const auto& road = *GameOf(test).ui->CurrentPopup<RewardsMilestonePopup>();
    const Handle<Button> claim = road.milestoneItems.at(milestone)->currentButtonClaim;
    test.WaitFor(
        "the milestone to come into view",
        [&] {
            const float beyond = Player::CenterOf(claim->Object()).y - 800;
            // No drag is made while the road scrolls by itself. After that, a button within 700 of
            // y 800 will do once the scrolling has stopped.
            if (road.isAutoScrolling || std::abs(beyond) < 700)
                return !road.isAutoScrolling && !road.scrollRect->IsMoving();
            // As for tiles, but upright and up to 800 pixels at a time: a button 1000 too far
            // gives a pull of 400 and a drag from 1200 to 400, which leaves about 200.
            const float pull = std::clamp(beyond / 2, -400.0f, 400.0f);
            player.Drag({500, 800 + pull}, {500, 800 - pull});
            return false;
        },
        120);
    player.Tap(claim.Get());
    WaitForPopup(test, PopupState::TrophyMilestoneClaim);
}

}  // namespace gb
