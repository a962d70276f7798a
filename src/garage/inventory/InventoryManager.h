#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/PartType.h"

namespace gb {

class GameManager;
struct UserData;

/// The player's scrap, trophies, parts and blueprints, kept in the save record. Only CreatePart saves by itself. An id
/// that the database lacks is refused with std::runtime_error, before anything changes.
class InventoryManager {
public:
    using Entries = std::vector<GarageInventoryData>;

    /// Fits the saved slots to the present currencies and lists.
    void Init(GameManager& inGameManager);

    /// A body added as a part becomes one robot, whatever the amount.
    void AddToInventory(GarageInventoryType type, const std::string& id, int amount, bool isNew);
    /// Not below 0.
    void RemoveGarageItem(GarageInventoryType type, const std::string& id, int useAmount);
    /// Spends a held blueprint and its cost, and saves. False, with nothing changed, when either is lacking.
    bool CreatePart(const std::string& id);

    void AddToCurrency(CurrencyType type, int amount);
    /// The caller makes sure that the amount is held.
    void UseCurrency(CurrencyType type, int useAmount) { AddToCurrency(type, -useAmount); }
    int GetCurrencyAmount(CurrencyType type) const;
    bool IsMaterialSufficient(int cost) const { return GetCurrencyAmount(CurrencyType::ScrapMaterials) >= cost; }

    /// Both include the entries whose count is 0. The placement must match exactly: flank parts have `Side`.
    Entries GetInventoryAnyPartType(GarageInventoryType type) const { return List(type); }
    Entries GetInventoryOfPartType(GarageInventoryType type, PartType placement) const;

    // Here `Left` and `Right` mean `Side`. In the two queries `PartType_Count` means every placement.
    int GetGarageInventoryCount(GarageInventoryType type, PartType placement) const;
    bool HasNewInventory(GarageInventoryType type, PartType placement) const;
    void RemoveNewInventoryFlag(GarageInventoryType type, PartType placement);

    static bool Have(const Entries& list, const std::string& id);
    static void ChangeAmount(Entries& list, const std::string& id, int amount);

private:
    void InitCurrencyInventory(int count);
    void InitGarageInventory(int count);
    bool InitFromOldCurrencyInventory(const CurrencyInventory& oldData, int itemIndex);
    bool InitFromOldGarageInventory(const GarageInventory& oldData, int itemIndex);
    Entries& List(GarageInventoryType type) const;

    Handle<GameManager> gameManager;
    UserData* userData = nullptr;
};

}  // namespace gb
