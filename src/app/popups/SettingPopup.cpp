/*
 * Lets the player edit the settings stored in the user data. The name field and the switches all
 * go through Change, which plays the click, checks that the popup is ready, applies the edit and
 * redraws the controls from the stored values. The controls thus hold no settings of their own.
 * The flag isAnimating, raised by Enter, Exit and the close button, blocks edits while the popup
 * moves.
 */
#include "app/popups/SettingPopup.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/audio/SoundManager.h"
#include "app/framework/Orvel.h"
#include "app/popups/SettingSwitch.h"
#include "app/save/UserData.h"
#include "app/ui/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(SettingPopup);

void SettingPopup::Init() {
    buttonClose->onClick.Listen(this, [this] { OnButtonClosePressed(); });
    buttonEditName->onClick.Listen(this, [this] { OnButtonEditNamePressed(); });
    // The name is stored when editing ends, not with each letter typed.
    inputDisplayName->onEndEdit.Listen(
        this, [this](const std::string& name) { Change([&] { Settings().displayName = name; }); });
    ListenToSwitches();
}

void SettingPopup::ListenToSwitches() {
    // The outer listener copies apply because it outlives this function. The inner one may take
    // references, as Change runs it before returning.
    const auto listen = [this](SettingSwitch* row, auto apply) {
        row->Listen(this, [this, apply](bool on) { Change([&] { apply(on); }); });
    };
    // Stores the choice and also passes it to the audio manager, so it is heard at once. The
    // notification and joystick rows below just store theirs.
    listen(sfx, [this](bool on) {
        Settings().sfxOn = on;
        Orvel::Audio().SetAudio(on, GameAudioType::SFX);
    });
    listen(bgm, [this](bool on) {
        Settings().bgmOn = on;
        Orvel::Audio().SetAudio(on, GameAudioType::BGM);
    });
    listen(notif, [this](bool on) { Settings().notifOn = on; });
    // The two modes share an on/off switch: on is Dynamic, off is Static. Refresh has to use the
    // same mapping in reverse.
    listen(joystick, [this](bool on) { Settings().joystickMode = on ? JoystickMode::Dynamic : JoystickMode::Static; });
}

Routine SettingPopup::Enter(StateChangePayload) {
    isAnimating = true;
    // Filled in before the animation, so the popup does not slide in with old values.
    Refresh();
    RefreshText();
    co_await Animate("Show", "Idle");
    isAnimating = false;
}

Routine SettingPopup::Exit() {
    isAnimating = true;
    co_await Animate("Hide", "Inactive");
    isAnimating = false;
}

// The back button acts as the close button, and does nothing while that one is disabled.
void SettingPopup::OnBackButtonPressed() {
    if (buttonClose->interactable) OnButtonClosePressed();
}

// The click sounds even when the edit is then refused. Refresh comes after apply, so that it shows
// the new value.
void SettingPopup::Change(const std::function<void()>& apply) {
    handle.gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    if (!StateCorrect()) return;
    apply();
    Refresh();
}

void SettingPopup::OnButtonEditNamePressed() {
    if (StateCorrect()) inputDisplayName->Focus();
}

void SettingPopup::OnButtonClosePressed() {
    handle.gameManager->soundManager->PlaySFX(SFX::UI_buttonClose);
    if (!StateCorrect()) return;
    // Raised before the pop, so a second press in the meantime fails StateCorrect and cannot pop
    // another popup.
    isAnimating = true;
    handle.ui->PopPopup();
}

// True when Setting is the current popup and no show or hide animation is running.
bool SettingPopup::StateCorrect() const {
    return handle.ui->currentPopupState == PopupState::Setting && !isAnimating;
}

void SettingPopup::Refresh() {
    inputDisplayName->text = Settings().displayName;
    sfx->Show(Settings().sfxOn);
    bgm->Show(Settings().bgmOn);
    notif->Show(Settings().notifOn);
    joystick->Show(Settings().joystickMode == JoystickMode::Dynamic);
}

void SettingPopup::RefreshText() {
    using enum CopyEnum;
    txtTitle->text = Orvel::Copy().GetCopy(POPUP_SETTINGS_TITLE);
    txtUserNameTitle->text = Orvel::Copy().GetCopy(POPUP_SETTINGS_USERNAME_TITLE);
    bgm->SetTexts(POPUP_SETTINGS_MUSIC, POPUP_SETTINGS_ON, POPUP_SETTINGS_OFF);
    sfx->SetTexts(POPUP_SETTINGS_SFX, POPUP_SETTINGS_ON, POPUP_SETTINGS_OFF);
    notif->SetTexts(POPUP_SETTINGS_NOTIFICATIONS, POPUP_SETTINGS_ON, POPUP_SETTINGS_OFF);
    // The joystick row names its two modes where the other rows say on and off; the first of the
    // pair belongs to on.
    joystick->SetTexts(POPUP_SETTINGS_JOYSTICK_TITLE, POPUP_SETTINGS_JOYSTICK_DESC_DYNAMIC,
                       POPUP_SETTINGS_JOYSTICK_DESC_STATIC);
}

// Returns a reference into the live user data, so assigning through it changes the stored settings
// directly.
UserSetting& SettingPopup::Settings() const {
    return handle.gameManager->userData->userSetting;
}

}  // namespace gb
