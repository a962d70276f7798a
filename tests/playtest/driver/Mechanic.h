#pragma once

#include <string>

#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/PartType.h"
#include "playtest/driver/Player.h"

namespace gb {

class BuildView;
class ItemView;
class Playtest;
struct BotData;

/// A player's moves in the garage, all by pointer.
class Mechanic {
public:
    Mechanic(Playtest& test, Player& player) : test(test), player(player) {}

    GaragePopup& Garage() const;
    BuildView& Editor() const;
    BotData& Robot() const;
    int Held(GarageInventoryType type, const std::string& id) const;

    void OpenTab(GarageState tab);
    /// Ends when the robot has turned.
    void ShowSide(PartType side);
    /// The first tile of that part, scrolled into view.
    ItemView& Tile(const std::string& id);
    Vec2 CellCenter(int cell) const;

    /// Each starts a drag, and keeps the finger down.
    void PickUpTile(const std::string& id);
    void PickUpCell(int cell);
    /// Holds the dragged part so that its shape starts on that cell of the shown side.
    void HoldOver(int cell);
    void Drop();

    /// From the Research tab; ends on the finished reveal.
    void Research(const std::string& id);
    /// From the open road; ends on the finished presentation.
    void OpenReward(int milestone);

private:
    Playtest& test;
    Player& player;
};

}  // namespace gb
