#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "garage/inventory/Inventories.h"

namespace gb {

class Animator;
class GameManager;
class GaragePopup;
class PartDetails;
class SkillUIItem;
struct BotPartInUse;
struct PartsDB;

/// A card of the garage that describes the chosen part. Its animator has the triggers "Show" and "Hide".
class PartCard : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(animator, details, skillItem);

    virtual void DoInit(GameManager& inGameManager, GaragePopup& inGaragePopup);
    /// `partInUse` is the part as it sits on the robot, if it does.
    void ShowPartInfo(GarageInventoryType type, const PartsDB& part, std::shared_ptr<BotPartInUse> partInUse = nullptr);
    void HidePartInfo();
    /// Takes the shown part off the robot, into the inventory.
    void UnEquipPart();

    bool isShowing = false;
    const PartsDB* parts = nullptr;

protected:
    /// Adds what only this kind of card shows.
    virtual void Fill(GarageInventoryType type) = 0;

    Handle<GameManager> gameManager;
    Handle<GaragePopup> garagePopup;
    std::shared_ptr<BotPartInUse> cachedPartInUse;

private:
    Handle<Animator> animator;
    Handle<PartDetails> details;
    Handle<SkillUIItem> skillItem;
};

}  // namespace gb
