/*
 * Asks the player a question in an overlay and hands back the ids of the ticked accounts. Ask
 * creates the dialog from its template, Show fills it and wires the buttons, and a change to a
 * row's tick goes through OnTicked, which decides whether confirming is possible. The answer
 * travels in a shared Choice, since the dialog that writes it is gone by the time Ask reads it.
 */
#include "platform/desktop/social/SocialDialog.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/desktop/social/SocialRow.h"

namespace gb {

GB_COMPONENT(SocialDialog);

Task<SocialDialog::Choice> SocialDialog::Ask(std::string name, std::string message,
                                             std::vector<SocialAccount> accounts) {
    const Handle<SocialDialog> dialog =
        Resources::Load<Template>("Desktop/Social/" + name)->Instantiate<SocialDialog>();
    const auto choice = std::make_shared<Choice>();
    dialog->Show(message, accounts, choice);
    co_await Until([dialog] { return !dialog; });
    co_return *choice;
}

void SocialDialog::Show(const std::string& message, const std::vector<SocialAccount>& accounts,
                        std::shared_ptr<Choice> choice) {
    messageText->text = message;
    if (emptyNote) emptyNote->SetActive(accounts.empty());
    for (const SocialAccount& account : accounts) Guarded([&] { AddRow(account); });
    // A dialog with a list waits for a first tick. One without can be confirmed at once, and with
    // no rows it yields an empty vector, unlike the nullopt of a cancelled one.
    confirmButton->interactable = !list;
    confirmButton->onClick.Listen(this, [this, choice = std::move(choice)] {
        // A tap that comes while the dialog is already closing must not turn a cancel into a
        // choice.
        if (!IsClosing()) *choice = TickedIds();
        Close();
    });
    cancelButton->onClick.Listen(this, [this] { Close(); });
    Open();
}

void SocialDialog::AddRow(const SocialAccount& account) {
    SocialRow* row = rowTemplate->Instantiate<SocialRow>(list);
    rows.push_back(row);
    row->tick->onValueChanged.Listen(row, [this, row](bool) { OnTicked(row); });
    row->Show(account);
}

void SocialDialog::OnTicked(const SocialRow* row) {
    for (const SocialRow* other : rows) {
        if (other != row && !allowsMany) other->tick->isOn = false;
    }
    confirmButton->interactable = !TickedIds().empty();
}

std::vector<std::string> SocialDialog::TickedIds() const {
    std::vector<std::string> ids;
    for (const SocialRow* row : rows) {
        if (row->tick->isOn) ids.push_back(row->accountId);
    }
    return ids;
}

}  // namespace gb
