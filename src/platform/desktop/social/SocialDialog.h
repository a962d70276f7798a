#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/flow/Task.h"
#include "engine/scene/Template.h"
#include "platform/desktop/Overlay.h"
#include "platform/desktop/social/SocialDirectory.h"

namespace gb {

class Button;
class SocialRow;
class Text;

/// A question of the social network: a message, accounts to choose from, and two buttons.
class SocialDialog : public Overlay {
public:
    GB_DERIVED_FIELDS(Overlay, allowsMany, rowTemplate, messageText, list, emptyNote, confirmButton, cancelButton);

    /// The ids of the ticked accounts; none when the dialog is cancelled.
    using Choice = std::optional<std::vector<std::string>>;

    /// Shows the template of that name in Desktop/Social, and completes once it has gone.
    static Task<Choice> Ask(std::string name, std::string message, std::vector<SocialAccount> accounts);

private:
    void Show(const std::string& message, const std::vector<SocialAccount>& accounts, std::shared_ptr<Choice> choice);
    void AddRow(const SocialAccount& account);
    void OnTicked(const SocialRow* row);
    std::vector<std::string> TickedIds() const;

    bool allowsMany = false;
    TemplateRef rowTemplate;
    Handle<Text> messageText;
    OptionalHandle<SceneObject> list;
    OptionalHandle<SceneObject> emptyNote;
    Handle<Button> confirmButton;
    Handle<Button> cancelButton;
    std::vector<Handle<SocialRow>> rows;
};

}  // namespace gb
