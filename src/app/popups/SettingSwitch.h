#pragma once

#include "app/copy/CopyEnum.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gb {

class Button;
class Text;

/// A row of the settings: a title, and one of two buttons according to the setting.
class SettingSwitch : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(title, buttonOn, textOn, buttonOff, textOff);

    /// `choose` is told the state that the player asks for.
    void Listen(const Tracked* owner, const std::function<void(bool)>& choose);
    void SetTexts(CopyEnum titleKey, CopyEnum onKey, CopyEnum offKey);
    void Show(bool isOn);

    /// The one shown while the setting is on; it turns it off.
    Handle<Button> buttonOn;
    Handle<Button> buttonOff;

private:
    Handle<Text> title;
    Handle<Text> textOn;
    Handle<Text> textOff;
};

}  // namespace gb
