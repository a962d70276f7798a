#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ui/OrvelUI.h"

namespace gb {

class Button;
class InputField;
class SettingSwitch;
struct UserSetting;

/// Edits the player's UserSetting, which reaches the disk with the next save.
class SettingPopup : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, inputDisplayName, buttonEditName, buttonClose, sfx, bgm, notif, joystick, txtTitle,
                      txtUserNameTitle);

    void Init() override;
    Routine Enter(StateChangePayload payload) override;
    Routine Exit() override;
    void OnBackButtonPressed() override;

    Handle<InputField> inputDisplayName;
    Handle<Button> buttonEditName;
    Handle<Button> buttonClose;
    Handle<SettingSwitch> sfx;
    Handle<SettingSwitch> bgm;
    Handle<SettingSwitch> notif;
    /// On is the dynamic joystick.
    Handle<SettingSwitch> joystick;

private:
    void ListenToSwitches();
    void Change(const std::function<void()>& apply);
    void OnButtonEditNamePressed();
    void OnButtonClosePressed();
    bool StateCorrect() const;
    void Refresh();
    void RefreshText();
    UserSetting& Settings() const;

    Handle<Text> txtTitle;
    Handle<Text> txtUserNameTitle;
    bool isAnimating = false;
};

/// A switch for one version of the game on one platform.
struct Setting {
    GB_FIELDS(version, active);

    std::string version;
    bool active = false;
};

struct SettingWrapper {
    GB_FIELDS(ios, android);

    std::vector<Setting> ios;
    std::vector<Setting> android;
};

}  // namespace gb
