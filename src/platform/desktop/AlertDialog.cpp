/*
 * Fills an alert's two texts and sets its one button to close it before the overlay opens, so it
 * appears complete.
 */
#include "platform/desktop/AlertDialog.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(AlertDialog);

void AlertDialog::Show(const std::string& title, const std::string& message) {
    titleText->text = title;
    messageText->text = message;
    okButton->onClick.Listen(this, [this] { Close(); });
    Open();
}

}  // namespace gb
