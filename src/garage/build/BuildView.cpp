/*
 * Shows the current robot under a grid of cells for each side, and keeps cells, model and stats in
 * step with the robot's part list. RefreshBot spawns a new model and makes new cells for it, while
 * RefreshParts keeps both and only brings them up to date after a part has come or gone. Which
 * cells are taken is worked out afresh from that list each time, so the list is what an edit has
 * to change. Init must run before the other methods.
 */
#include "garage/build/BuildView.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/config/Parameter.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/save/UserData.h"
#include "battle/bots/BotData.h"
#include "battle/bots/Grid.h"
#include "battle/robot/BotManager.h"
#include "battle/robot/BotView.h"
#include "engine/flow/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "garage/build/BotCustomizationGrid.h"
#include "garage/build/BotPartImageModel.h"
#include "garage/build/GarageGesture.h"
#include "garage/build/StatsPanel.h"
#include "garage/cards/InformationView.h"
#include "garage/cards/SkillTooltipView.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/ItemView.h"
#include "garage/inventory/PartType.h"

namespace gb {

GB_COMPONENT(BuildView);
GB_COMPONENT(BotPartImageModel);

namespace {

constexpr float TURN_SECONDS = 0.3f;
/// Model units between mount points.
constexpr float SLOT_PITCH = 0.5f;

}  // namespace

void BuildView::Init(GameManager& inGameManager, GaragePopup& inGaragePopup) {
    gameManager = &inGameManager;
    garagePopup = &inGaragePopup;
    informationView->DoInit(inGameManager, inGaragePopup);
    imageModel->Object()->SetParent(dragZone);
    imageModel->Object()->SetActive(false);
    buttonNextBot->onClick.Listen(this, [this] { ShowNextBot(); });
    buttonPrevBot->onClick.Listen(this, [this] { ShowPrevBot(); });
    // Touches only the grids, the container and the current type, so it can run before RefreshBot
    // has spawned a robot.
    SwitchSide(PartType::Front, false);
    statsPanel->RefreshText();
    RefreshBot();
}

void BuildView::ShowView() {
    Object()->SetActive(true);
    botView->TriggerAnimation(Parameter::IDLE_ANIM, true);
    garagePopup->inventoryView->selectedItem = nullptr;
    RefreshBotButtons();
    statsPanel->Show(*garagePopup, CurrentBot(), false);
}

void BuildView::HideView() {
    garagePopup->inventoryView->HideTooltip();
    informationView->HidePartInfo();
    garagePopup->skillTooltipView->HideTooltip();
    Object()->SetActive(false);
}

// Goes through the spawned model, so it needs RefreshBot to have run. Fitting and removing parts
// edit the record returned here.
BotData& BuildView::CurrentBot() const {
    return *botView->botData;
}

void BuildView::RefreshBotButtons() {
    for (const auto& button : {buttonNextBot, buttonPrevBot})
        button->Object()->SetActive(gameManager->userData->ownedBots.size() > 1);
}

void BuildView::StepBot(int step) {
    gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    const int count = static_cast<int>(gameManager->userData->ownedBots.size());
    // Adding the count keeps the left side of % from going negative on a step back: with 3 robots,
    // 0 - 1 + 3 gives 2, the last one. A step on from 2 gives 6 % 3 = 0, the first.
    ShowSpecificBot((gameManager->userData->currentUsedBot + step + count) % count);
}

void BuildView::ShowSpecificBot(int userBotIndex) {
    // Must be set before RefreshBot, which reads the index to choose the robot it spawns.
    gameManager->userData->currentUsedBot = userBotIndex;
    // It may show a part of the robot that is leaving.
    if (informationView->isShowing) informationView->HidePartInfo();
    RefreshBot();
}

// The order matters: MakeCells reads the mount points of the new model, and RepopulateGridData
// comes after it because new cells hold no parts and the new grids are empty.
void BuildView::RefreshBot() {
    const UserData& user = *gameManager->userData;
    if (botView) botView->Object()->Destroy();
    botView = gameManager->botManager->SpawnBot(user.ownedBots.at(user.currentUsedBot), garagePopup->botContainer);
    for (Side& side : sides) MakeCells(side);
    botView->TriggerAnimation(Parameter::IDLE_ANIM, true);
    garagePopup->RefreshBotView();
    statsPanel->Show(*garagePopup, CurrentBot(), false);
    RepopulateGridData();
}

void BuildView::MakeCells(Side& side) {
    for (const auto& cell : side.cells) cell->Object()->Destroy();
    side.cells.clear();
    const BotView::BotViewSlot& mounts = *botView->GetSlot(side.type, false);
    side.grid->columns = mounts.col;
    // Cell 0 is at the top right on the back and at the top left elsewhere. FindAnchor picks the
    // corner of the dragged shape to match.
    side.grid->startCorner = side.type == PartType::Back ? GridCorner::TopRight : GridCorner::TopLeft;
    side.gridData = Grid(mounts.col, mounts.row);
    side.center = Vec3(0);
    for (const auto& mount : mounts.slots) {
        auto* cell = cellPrefab->Instantiate<BotCustomizationGrid>(side.grid->Object());
        // The id is the cell's index in side.cells, taken before the cell is added, so it can
        // serve as a slot index into gridData too.
        cell->Init(*this, static_cast<int>(side.cells.size()));
        side.cells.emplace_back(cell);
        // Sums up the mean position, each mount adding its share, so a side without mounts stays
        // at zero and divides by nothing. Container space keeps the result valid however the robot
        // is turned later.
        side.center +=
            garagePopup->botContainer->WorldToLocal(mount->Position()) / static_cast<float>(mounts.slots.size());
    }
}

BuildView::Side* BuildView::FindSide(PartType type) {
    const auto side = std::ranges::find(sides, type, &Side::type);
    return side == sides.end() ? nullptr : &*side;
}

// For PartType_Count no side's type matches, so the grids are switched off, and the robot takes
// the front pose instead.
void BuildView::SwitchSide(PartType type, bool hideInfo) {
    if (hideInfo) informationView->HidePartInfo();
    currentType = type;
    isShowingLeftSide = type == PartType::Left;
    for (const Side& side : sides) side.grid->Object()->SetActive(side.type == type);

    // Stops a turn still under way, which would otherwise pull the container towards the former
    // side while the new tweens run.
    Tween::KillAll(garagePopup->botContainer);
    if (const Side* pose = FindSide(type == PartType::PartType_Count ? PartType::Front : type)) {
        Tween::LocalMove(garagePopup->botContainer, pose->viewPosition, TURN_SECONDS);
        Tween::LocalRotate(garagePopup->botContainer, pose->viewRotation, TURN_SECONDS);
    }
}

void BuildView::AdjustSide(const PartsDB& part) {
    const PartType side = SideOf(part.placement, isShowingLeftSide);
    // Leaves the part information as it is; LiftPart, which wants it gone, hides it before the
    // drag begins.
    if (side != currentType) SwitchSide(side, false);
}

/// Each body has its mount points elsewhere, so the grid goes where the camera sees them.
void BuildView::LayGridOverRobot() {
    const Side* side = FindSide(currentType);
    if (!side || !botView) return;
    const Vec3 center = garagePopup->botContainer->LocalToWorld(side->center);
    const Vec2 onScreen = camera->WorldToScreen(center);
    // Measures how many pixels one mount pitch covers at the robot's distance, by projecting a
    // second point one pitch along x. If that is 60 pixels and a layout cell is 120 wide, the
    // scale is 0.5.
    const float cellPixels = camera->WorldToScreen(center + Vec3(SLOT_PITCH, 0, 0)).x - onScreen.x;
    const Vec3 scale(cellPixels / side->grid->cellSize.x);
    side->grid->Object()->SetPosition(Vec3(onScreen, 0));
    side->grid->Object()->SetLocalScale(scale);
    // The dragged shape takes the same scale, so that its cells match those of the grid beneath
    // it.
    imageModel->Object()->SetLocalScale(scale);
}

void BuildView::RefreshParts(bool isLastPartNew) {
    RepopulateGridData();
    statsPanel->Show(*garagePopup, CurrentBot(), isLastPartNew);
    botView->RefreshView(isLastPartNew, bounceScale, bounceDuration);
    botView->TriggerAnimation(Parameter::IDLE_ANIM, true);
}

// Empties the sides first, since a part may have been removed, then marks what each fitted part
// covers. Colours come last because they depend on the finished marks.
void BuildView::RepopulateGridData() {
    for (Side& side : sides) {
        side.gridData.Clear();
        for (const auto& cell : side.cells) cell->currentPart = nullptr;
    }
    for (const auto& part : CurrentBot().botParts) {
        Side& side = *FindSide(SideOf(part->placement, part->isLeftSide));
        const Grid& shape = gameManager->db->GetPartsDb(part->id).grid;
        Grid covered(side.gridData.col, side.gridData.row);
        if (side.type == PartType::Left) {
            // A part on the left flank is saved by the column where its mirrored shape ends, so
            // the start lies shape.col - 1 further back: a shape 2 wide saved at slot 3 starts at
            // slot 2. PutPartToSlot does the reverse.
            BotManager::FillGrid(part->slotIndex - (shape.col - 1), BotManager::FlipGrid(shape), covered);
        } else {
            BotManager::FillGrid(part->slotIndex, shape, covered);
        }
        // The covered grid has the side's own size and row order, so one index serves for it, for
        // gridData and for the cells.
        for (size_t i = 0; i < covered.value.size(); ++i) {
            if (!covered.value[i]) continue;
            side.gridData.value[i] = true;
            side.cells.at(i)->currentPart = part;
        }
    }
    for (const Side& side : sides) RefreshSlotColor(side);
}

// Also wipes the tints that ShowColorIndicator paints during a drag. Taken cells look the same
// whether or not a drag is on; only empty ones change.
void BuildView::RefreshSlotColor(const Side& side) {
    for (const auto& cell : side.cells) {
        if (cell->currentPart) {
            cell->SetColor(cell->currentPart->isFixedPart ? defaultPartColor : filledSlotColor);
        } else {
            cell->SetColor(isDragging ? draggingSlotColor : emptySlotColor);
        }
    }
}

// The recolouring reads isDragging, not the argument, so callers must set that flag first.
void BuildView::SetActiveSlotPlacementMode(bool enable) {
    for (const Side& side : sides) {
        for (const auto& cell : side.cells) cell->SetPlacementMode(enable);
        RefreshSlotColor(side);
    }
}

void BuildView::OnClickPart(const std::shared_ptr<BotPartInUse>& part) {
    informationView->ShowPartInfo(GarageInventoryType::Part, gameManager->db->GetPartsDb(part->id), part);
}

}  // namespace gb
