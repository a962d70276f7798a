/*
 * Declares the Build tab's card, which adds an item view, two buttons and three exclusive action
 * areas to PartCard and fills them each time a part is shown.
 */
#pragma once

#include "garage/cards/PartCard.h"
#include "garage/inventory/Inventories.h"

namespace gb {

class Button;
class GameManager;
class GaragePopup;
class ItemView;
class Text;

/// The part card of the Build tab, with what can be done with the part.
class InformationView : public PartCard {
public:
    GB_DERIVED_FIELDS(PartCard, buttonClose, buttonUnequip, itemView, rootDragToEquip, rootUnEquip, rootFixedPart,
                      txtDragToEquip, txtBtnUnequip, txtFixedPart);

    void DoInit(GameManager& inGameManager, GaragePopup& inGaragePopup) override;

    Handle<ItemView> itemView;

private:
    // Reached from PartCard::ShowPartInfo after parts and cachedPartInUse are set, both of which
    // it reads.
    void Fill(GarageInventoryType type) override;

    Handle<Button> buttonClose;
    Handle<Button> buttonUnequip;
    Handle<SceneObject> rootDragToEquip;
    Handle<SceneObject> rootUnEquip;
    Handle<SceneObject> rootFixedPart;
    Handle<Text> txtDragToEquip;
    Handle<Text> txtBtnUnequip;
    Handle<Text> txtFixedPart;
};

}  // namespace gb
