#pragma once

#include "app/ui/OrvelUI.h"

namespace gb {

class Button;

/// An early home screen, registered under no state. Its research button leads nowhere.
class MainMenuView : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, playButton, researchButton);

    void Init() override;

    Handle<Button> playButton;
    Handle<Button> researchButton;
};

}  // namespace gb
