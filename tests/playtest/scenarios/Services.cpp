/*
 * Reads an alert's text and taps it away, returning once the dialog is gone.
 */
#include "playtest/scenarios/Services.h"

#include "engine/ui/Text.h"
#include "platform/desktop/AlertDialog.h"

namespace gb {

std::string ReadAlert(Playtest& test, Player& player) {
    test.WaitFor("an alert", [] { return Player::Find<AlertDialog>(); });
    const Handle<AlertDialog> alert = Player::Find<AlertDialog>();
    // Copied before the tap, as the text goes away with the dialog.
    const std::string message = Player::Find("Alert/messageText")->Get<Text>()->text;
    player.Tap("Alert/okButton");
    test.WaitFor("the alert to close", [&] { return !alert; });
    test.Step();
    return message;
}

}  // namespace gb
