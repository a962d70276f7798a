#include "app/popups/GeneralPopup.h"

#include "app/util/Util.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"

namespace gb {

GB_COMPONENT(GeneralPopup);

void GeneralPopup::Init() {
    okButton->onClick.Listen(this, [this] { OnOK(); });
    DefaultAnimState();
}

Routine GeneralPopup::Enter(StateChangePayload payload) {
    okCallback = payload.GetOr<Action>(0, nullptr);
    co_await Animate("show", STATE_ACTIVE);
}

Routine GeneralPopup::Exit() {
    // A second press while it closes would pop the next popup as well.
    okCallback = nullptr;
    co_await Animate("hide", STATE_INACTIVE);
}

void GeneralPopup::OnOK() {
    Util::SafeInvoke(okCallback);
}

}  // namespace gb
