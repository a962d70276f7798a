#pragma once

#include "app/ui/OrvelUI.h"

namespace gb {

class Button;

/// The screen of LevelMenu, which only the debug tools open. Its button leads home.
class LevelView : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, button);

    void Init() override;

    Handle<Button> button;
};

struct LevelDB {
    GB_FIELDS(id, area, scoreTarget, priceEntry, priceUndo, priceAddCard, priceWildCard, streakReward, prize, cardBonus,
              buildingReward);

    int id = 0;
    int area = 0;
    int scoreTarget = 0;
    int priceEntry = 0;
    int priceUndo = 0;
    int priceAddCard = 0;
    int priceWildCard = 0;
    int streakReward = 0;
    int prize = 0;
    int cardBonus = 0;
    int buildingReward = 0;
};

}  // namespace gb
