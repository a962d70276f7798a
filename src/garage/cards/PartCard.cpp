/*
 * Opens, fills and closes the garage's part cards. ShowPartInfo remembers the part, starts the
 * entrance, fills the shared details and skill chip, and ends in the derived card's Fill. DoInit
 * has to run first, because the other methods go through the stored game manager and popup.
 */
#include "garage/cards/PartCard.h"

#include <utility>

#include "app/GameManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/copy/CopyEnum.h"
#include "app/db/DBRecords.h"
#include "battle/bots/BotData.h"
#include "engine/animation/Animator.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/cards/PartDetails.h"
#include "garage/cards/SkillUIItem.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryView.h"
#include "garage/research/ResearchView.h"

namespace gb {

namespace {

constexpr PartDetails::Wording WORDING{
    .name = CopyEnum::GARAGE_TAB_BUILD_PART_TYPE,
    .rarity = CopyEnum::GARAGE_TAB_BUILD_PART_RARITY,
    .skillDescription = CopyEnum::GARAGE_TAB_BUILD_PART_SKILLDETAILS_DESC,
    .stats = CopyEnum::GARAGE_TAB_BUILD_PART_STATS,
    .skill = CopyEnum::GARAGE_TAB_BUILD_PART_SKILLABILITY,
};

}  // namespace

void PartCard::DoInit(GameManager& inGameManager, GaragePopup& inGaragePopup) {
    gameManager = &inGameManager;
    garagePopup = &inGaragePopup;
}

void PartCard::ShowPartInfo(GarageInventoryType type, const PartsDB& part, std::shared_ptr<BotPartInUse> partInUse) {
    // Only the address is kept, so the part record must outlive its time on the card.
    parts = &part;
    cachedPartInUse = std::move(partInUse);
    // A card that is already open is refilled without a second trigger, so choosing another part
    // does not replay the entrance.
    if (!std::exchange(isShowing, true)) animator->SetOnlyTrigger("Show");
    if (garagePopup->garageState == GarageState::Research) garagePopup->researchView->ShowHint(false);

    const bool isPart = type == GarageInventoryType::Part;
    // A blueprint keeps its stored shape; a part is mirrored while the build view shows the left
    // side.
    details->Show(*gameManager, part, WORDING, isPart && garagePopup->buildView->isShowingLeftSide);
    skillItem->Init(*garagePopup, &part, !isPart);
    Fill(type);
}

void PartCard::HidePartInfo() {
    if (std::exchange(isShowing, false)) animator->SetOnlyTrigger("Hide");
    if (garagePopup->garageState == GarageState::Research) garagePopup->researchView->ShowHint(true);
    gameManager->soundManager->PlaySFX(SFX::UI_buttonClose);
}

void PartCard::UnEquipPart() {
    // The button can be pressed again while the card slides away.
    const std::shared_ptr<BotPartInUse> part = std::exchange(cachedPartInUse, nullptr);
    // Stops on a second press, on a fixed part, or when the build view refuses the part, so the
    // inventory changes tab only after a successful move.
    if (!part || part->isFixedPart || !garagePopup->buildView->PutPartToInventory(part)) return;
    garagePopup->inventoryView->ChangePlacementTab(garagePopup->buildView->currentType);
}

}  // namespace gb
