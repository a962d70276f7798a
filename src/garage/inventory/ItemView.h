#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "garage/inventory/Inventories.h"

namespace gb {

class GameManager;
class GaragePopup;
class Image;
class Text;
struct PartsDB;

/// One tile: a part or blueprint of the list, the part on a card, or the empty tile that ends the list.
class ItemView : public Component, public PointerHandler {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(isEmpty, plate, itemIcon, textName, textAmount, rootOutlineEffect, skillIconImage, rootPlacement,
              textPlacement);

    void Init(GameManager& inGameManager, GaragePopup& inGaragePopup);
    void SetItem(const PartsDB& part, const std::string& amount, GarageInventoryType type, bool inIsEquipped);
    void ShowOutline(bool show);
    /// Starts, follows and ends a drag of its part. The list's scroll view has the pointer's own drag events.
    void DoUpdate();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override;

    bool isEmpty = false;
    /// On a card, where a tap does nothing.
    bool isInfo = false;
    bool interactable = true;
    const PartsDB* partsDB = nullptr;
    OptionalHandle<Image> itemIcon;

private:
    void ToggleSelection();

    /// In the colour of the part's rarity.
    Handle<Image> plate;
    OptionalHandle<Text> textName;
    OptionalHandle<Text> textAmount;
    OptionalHandle<SceneObject> rootOutlineEffect;
    OptionalHandle<Image> skillIconImage;
    OptionalHandle<SceneObject> rootPlacement;
    OptionalHandle<Text> textPlacement;

    Handle<GameManager> gameManager;
    Handle<GaragePopup> garagePopup;
    GarageInventoryType inventoryType = GarageInventoryType::GarageInventory_Count;
    bool isEquipped = false;
    bool isTouched = false;
    Vec2 touchPosition{0};
};

}  // namespace gb
