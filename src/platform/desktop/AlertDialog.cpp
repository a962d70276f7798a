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
    anim->SetTrigger("Show");
}

void AlertDialog::Close() {
    if (!leaving.IsRunning()) leaving = StartRoutine(Leave());
}

Routine AlertDialog::Leave() {
    co_await Until([this] { return anim->IsInState("Idle"); });
    anim->SetTrigger("Hide");
    co_await Until([this] { return anim->IsInState("Inactive"); });
    Object()->Destroy();
}

}  // namespace gb
