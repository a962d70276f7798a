/*
 * Declares the tabs for configuration and player progress, together with the members that carry
 * typed values from an input to the button that uses them.
 */
#pragma once

#include "debug/commands/DebugTabs.h"
#include "garage/inventory/InventoryManager.h"

namespace gb {

/// The tabs that act on the configuration and on what the player has earned.
class ProgressTabs : public DebugTabs {
public:
    using DebugTabs::DebugTabs;

    void AddConfig();
    void AddTutorial();
    void AddInventory();
    void AddTrophies();
    void AddParticle();

private:
    InventoryManager& Inventory() const { return *Hub().inventory; }
    void AddShowTutorial();
    void AddCurrency(CurrencyType type, int amount);
    std::string Describe(GarageInventoryType type) const;
    void RemoveOneOfEach(GarageInventoryType type);
    void HaveAllParts();
    void PlayParticle();

    std::string currentConfigSegmentKey;
    // Kept as typed and parsed only when the add button is pressed.
    std::string materialAdd;
    std::string partId;
    std::string blueprintId;
    // Index from the tutorial dropdown, checked against the event count before use.
    int selectedTutorial = 0;
    int trophyAmount = 0;
    float particleAmount = 0;
    float particleScatter = 0;
    float particleEndScatter = 0;
};

}  // namespace gb
