/*
 * Runs the Build tab's card on top of the shared PartCard. DoInit hooks the two buttons to
 * base-class actions. Each ShowPartInfo then reaches Fill, which offers actions according to
 * whether the part sits on the robot.
 */
#include "garage/cards/InformationView.h"

#include "app/GameManager.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "battle/bots/BotData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/cards/PartCard.h"
#include "garage/cards/PartDetails.h"
#include "garage/cards/SkillUIItem.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/ItemView.h"

namespace gb {

GB_COMPONENT(InformationView);

void InformationView::DoInit(GameManager& inGameManager, GaragePopup& inGaragePopup) {
    PartCard::DoInit(inGameManager, inGaragePopup);
    buttonClose->onClick.Listen(this, [this] { HidePartInfo(); });
    buttonUnequip->onClick.Listen(this, [this] { UnEquipPart(); });
    itemView->Init(inGameManager, inGaragePopup);
    itemView->isInfo = true;
}

void InformationView::Fill(GarageInventoryType type) {
    txtDragToEquip->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_PART_BUTTON_EQUIP);
    txtBtnUnequip->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_PART_BUTTON_UNEQUIP);
    txtFixedPart->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_PART_FIXEDPART);

    const bool isEquipped = cachedPartInUse != nullptr;
    // The null test must come first, since a part that is not on the robot has no record to read
    // isFixedPart from.
    const bool isFixed = isEquipped && cachedPartInUse->isFixedPart;
    itemView->SetItem(*parts, "", type, isEquipped);
    // At most one of the three roots is on: a loose part gets the drag hint, a fitted part either
    // the button or the fixed notice.
    rootDragToEquip->SetActive(type == GarageInventoryType::Part && !isEquipped);
    rootUnEquip->SetActive(isEquipped && !isFixed);
    rootFixedPart->SetActive(isFixed);
}

}  // namespace gb
