/*
 * Reports a press as a wish for the opposite state and leaves the buttons as they are; the row
 * changes when its owner calls Show.
 */
#include "app/popups/SettingSwitch.h"

#include "app/copy/CopyManager.h"
#include "app/framework/Orvel.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(SettingSwitch);

void SettingSwitch::Listen(const Tracked* owner, const std::function<void(bool)>& choose) {
    // Each handler keeps its own copy of `choose`, so the caller may pass a temporary.
    buttonOn->onClick.Listen(owner, [choose] { choose(false); });
    buttonOff->onClick.Listen(owner, [choose] { choose(true); });
}

void SettingSwitch::SetTexts(CopyEnum titleKey, CopyEnum onKey, CopyEnum offKey) {
    title->text = Orvel::Copy().GetCopy(titleKey);
    textOn->text = Orvel::Copy().GetCopy(onKey);
    textOff->text = Orvel::Copy().GetCopy(offKey);
}

void SettingSwitch::Show(bool isOn) {
    buttonOn->Object()->SetActive(isOn);
    buttonOff->Object()->SetActive(!isOn);
}

}  // namespace gb
