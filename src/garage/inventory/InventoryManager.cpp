/*
 * Keeps currencies, parts and blueprints in the vectors of the user's save record, which it
 * changes in place through a borrowed pointer. Init must run before anything else, since it sets
 * that pointer and fits the slots to the present enums; later access uses the enum value as the
 * index. Additions and removals of parts and blueprints both end in ChangeAmount, which holds
 * counts at 0 or above. Changes stay in memory until a save, and CreatePart, which trades a
 * blueprint and scrap for a part, asks for one itself.
 */
#include "garage/inventory/InventoryManager.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/db/DBManager.h"
#include "app/save/UserData.h"
#include "app/util/Util.h"
#include "battle/robot/BotManager.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/PartType.h"

namespace gb {

namespace {

// Makes one empty slot for each enumerator from 0 up to `count`, stamped with the hash of that
// enumerator's name. The index and the name must agree, because lookups go by index and old data
// is matched by hash.
template <class Slot, class Enum>
std::vector<Slot> FreshSlots(int count) {
    std::vector<Slot> slots(count);
    for (int i = 0; i < count; ++i) slots[i].hashString = Util::Hash(EnumName(static_cast<Enum>(i)));
    return slots;
}

// Copies the old slot whole, contents and hash, if both belong to the same name. The second
// comparison tells whether it matched: after a copy the hashes are equal, and without one they
// still differ.
template <class Slot>
bool TakeOver(Slot& slot, const Slot& old) {
    if (slot.hashString == old.hashString) slot = old;
    return slot.hashString == old.hashString;
}

}  // namespace

// The closing enumerator of each enum serves as the number of slots, so it must stay last: two
// currencies give a count of 2. For each vector, one callback builds the fresh slots and the other
// offers an old slot to the fresh one at a given index.
void InventoryManager::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
    userData = inGameManager.userData;
    GameManager::MigrateOldData(
        userData->currencyInventories, static_cast<int>(CurrencyType::Currency_Count),
        [this](int count) { InitCurrencyInventory(count); },
        [this](const auto& old, int slot) { return InitFromOldCurrencyInventory(old, slot); });
    GameManager::MigrateOldData(
        userData->garageInventories, static_cast<int>(GarageInventoryType::GarageInventory_Count),
        [this](int count) { InitGarageInventory(count); },
        [this](const auto& old, int slot) { return InitFromOldGarageInventory(old, slot); });
}

void InventoryManager::InitCurrencyInventory(int count) {
    userData->currencyInventories = FreshSlots<CurrencyInventory, CurrencyType>(count);
}

void InventoryManager::InitGarageInventory(int count) {
    userData->garageInventories = FreshSlots<GarageInventory, GarageInventoryType>(count);
}

bool InventoryManager::InitFromOldCurrencyInventory(const CurrencyInventory& oldData, int itemIndex) {
    return TakeOver(userData->currencyInventories[itemIndex], oldData);
}

bool InventoryManager::InitFromOldGarageInventory(const GarageInventory& oldData, int itemIndex) {
    return TakeOver(userData->garageInventories[itemIndex], oldData);
}

// Returns a reference into the save record even from const methods, so writing to it changes the
// player's data. An index outside the saved slots throws std::out_of_range.
InventoryManager::Entries& InventoryManager::List(GarageInventoryType type) const {
    return userData->garageInventories.at(static_cast<size_t>(type)).data;
}

// The database lookup comes first, so an unknown id throws before the record is touched. Only a
// body that arrives as a part leaves early for the robot collection; a body's blueprint is listed
// like any other.
void InventoryManager::AddToInventory(GarageInventoryType type, const std::string& id, int amount, bool isNew) {
    const PartType placement = gameManager->db->GetPartsDb(id).placement;
    const bool isPart = type == GarageInventoryType::Part;
    if (isPart && placement == PartType::Body) return gameManager->botManager->AddBotToCollection(id);

    // ChangeAmount ignores ids it cannot find, so a first arrival needs an entry with count 0 to
    // add to.
    if (!Have(List(type), id)) List(type).push_back({id, 0});
    ChangeAmount(List(type), id, amount);
    // A placement already marked as new is not pushed again, so several new parts for one
    // placement leave a single mark.
    if (!isNew || HasNewInventory(type, placement)) return;
    if (isPart) {
        userData->newPartList.push_back(placement);
    } else {
        userData->hasNewBlueprint = true;
    }
}

void InventoryManager::RemoveGarageItem(GarageInventoryType type, const std::string& id, int useAmount) {
    ChangeAmount(List(type), id, -useAmount);
}

// Both checks come before the first change, so a refusal needs nothing undone. With 50 scrap and a
// cost of 30, one blueprint goes, 20 scrap remains and a part is added, or a robot if the id is a
// body's. A cost equal to the scrap held is accepted.
bool InventoryManager::CreatePart(const std::string& id) {
    // The count is tested as well as the id, since a used-up blueprint keeps its entry.
    const auto isHeld = [&](const GarageInventoryData& entry) { return entry.id == id && entry.count > 0; };
    if (std::ranges::none_of(List(GarageInventoryType::Blueprint), isHeld)) return false;
    const int cost = gameManager->db->GetPartsDb(id).material;
    if (!IsMaterialSufficient(cost)) return false;

    UseCurrency(CurrencyType::ScrapMaterials, cost);
    AddToInventory(GarageInventoryType::Part, id, 1, true);
    RemoveGarageItem(GarageInventoryType::Blueprint, id, 1);
    // Saved only after all three changes, so that the record never holds half of the exchange.
    gameManager->main->Save();
    return true;
}

// Has no floor at 0, unlike ChangeAmount: spending 30 of 20 would leave -10. Callers that spend
// must check the amount first, as CreatePart does.
void InventoryManager::AddToCurrency(CurrencyType type, int amount) {
    userData->currencyInventories.at(static_cast<size_t>(type)).count += amount;
}

int InventoryManager::GetCurrencyAmount(CurrencyType type) const {
    return userData->currencyInventories.at(static_cast<size_t>(type)).count;
}

// Filters a copy, so erasing entries here leaves the save record as it was.
InventoryManager::Entries InventoryManager::GetInventoryOfPartType(GarageInventoryType type, PartType placement) const {
    Entries entries = List(type);
    std::erase_if(entries,
                  [&](const auto& entry) { return gameManager->db->GetPartsDb(entry.id).placement != placement; });
    return entries;
}

// Adds up copies, not entries: counts of 3, 0 and 2 give 5. Left and Right give the same number,
// as both are looked up as Side.
int InventoryManager::GetGarageInventoryCount(GarageInventoryType type, PartType placement) const {
    const Entries entries =
        placement == PartType::PartType_Count ? List(type) : GetInventoryOfPartType(type, PlacementOn(placement));
    int count = 0;
    for (const GarageInventoryData& entry : entries) count += entry.count;
    return count;
}

// Parts are marked by placement, but blueprints share one flag, so `placement` makes no difference
// for them.
bool InventoryManager::HasNewInventory(GarageInventoryType type, PartType placement) const {
    if (type != GarageInventoryType::Part) return type == GarageInventoryType::Blueprint && userData->hasNewBlueprint;
    if (placement == PartType::PartType_Count) return !userData->newPartList.empty();
    return std::ranges::count(userData->newPartList, PlacementOn(placement)) > 0;
}

// Seeing the parts of one flank clears the mark of the other too, because both are stored as Side.
void InventoryManager::RemoveNewInventoryFlag(GarageInventoryType type, PartType placement) {
    if (type == GarageInventoryType::Part) std::erase(userData->newPartList, PlacementOn(placement));
    if (type == GarageInventoryType::Blueprint) userData->hasNewBlueprint = false;
}

// Also true for an entry whose count has fallen to 0, so it does not tell whether a copy can be
// used.
bool InventoryManager::Have(const Entries& list, const std::string& id) {
    return std::ranges::find(list, id, &GarageInventoryData::id) != list.end();
}

// Taking 5 from a count of 2 leaves 0, and the entry stays in its place. An id that is not in the
// list is passed over without an error.
void InventoryManager::ChangeAmount(Entries& list, const std::string& id, int amount) {
    const auto entry = std::ranges::find(list, id, &GarageInventoryData::id);
    if (entry != list.end()) entry->count = std::max(0, entry->count + amount);
}

}  // namespace gb
