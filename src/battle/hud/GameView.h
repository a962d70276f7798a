#pragma once

#include "app/ui/OrvelUI.h"

namespace gb {

class Button;

/// The prototype's game screen, whose one button leads to the level menu. No state shows it.
class GameView : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, button);

    void Init() override;

private:
    Handle<Button> button;
};

}  // namespace gb
