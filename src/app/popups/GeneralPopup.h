#pragma once

#include "app/ui/OrvelUI.h"
#include "engine/core/Signal.h"

namespace gb {

class Button;

/// A dialog with one button. Its payload may hold an Action for OK, which is also what has to close it.
class GeneralPopup : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, okButton);

    void Init() override;
    Routine Enter(StateChangePayload payload) override;
    Routine Exit() override;

    Handle<Button> okButton;

private:
    void OnOK();

    Action okCallback;
};

}  // namespace gb
