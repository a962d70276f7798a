/*
 * Runs the consent panels on a working copy of the player's choices. Show takes the copy from the
 * manager and picks the first panel by its source, the switches change only the copy, and closing
 * hands it to SaveGDPR. OnCreate wires the buttons to these steps. Panel changes go through Move,
 * which starts a sliding routine unless one is already under way.
 */
#include "services/consent/GDPRPrefab.h"

#include <algorithm>

#include "app/config/AppConfig.h"
#include "app/framework/Orvel.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "platform/Activity.h"

namespace gb {

GB_COMPONENT(GDPRPrefab);

namespace {

constexpr float MOVE_SECONDS = 0.25f;

void ShowFace(const Button& onFace, const Button& offFace, bool isOn) {
    onFace.Object()->SetActive(isOn);
    offFace.Object()->SetActive(!isOn);
}

}  // namespace

void GDPRPrefab::OnCreate() {
    const auto bind = [this](Button* button, void (GDPRPrefab::*pressed)()) {
        button->onClick.Listen(this, [this, pressed] { (this->*pressed)(); });
    };
    for (Button* button : acceptButtons) bind(button, &GDPRPrefab::OnAcceptPressed);
    bind(detailButton, &GDPRPrefab::ANIM_PlayAnimPanelIntroToPanelDetail);
    bind(settingButton, &GDPRPrefab::ANIM_PlayAnimPanelDetailToPanelDataSetting);
    bind(backToDetailButton, &GDPRPrefab::ANIM_PlayAnimPanelDataSettingToPanelDetail);
    bind(confirmButton, &GDPRPrefab::UI_DataSettingConfirmPressed);
    bind(backToSettingButton, &GDPRPrefab::ANIM_PlayAnimPanelDataLimitedToPanelDataSetting);
    bind(closeButton, &GDPRPrefab::OnClosePressed);
    bind(reviewButton, &GDPRPrefab::ANIM_PlayAnimPanelWarningToPanelPanelDataSetting);
    for (Button* button : policyButtons) {
        // The policy link is looked up at each press, not when the button is wired.
        button->onClick.Listen(this, [this] { UI_HyperlinkPressed(AppConfig::Instance().GetPrivacyPolicyLink()); });
    }
    BindSwitch(*SocialOn, *SocialOff, &GDPRPrefab::UI_SocialSwitchPressed);
    BindSwitch(*OthersOn, *OthersOff, &GDPRPrefab::UI_AnalyticsAdvertisingSupportSwitchPressed);
    BindSwitch(*AdvertisementOn, *AdvertisementOff, &GDPRPrefab::UI_AdvertisingSwitchPressed);
}

// The visible face shows the present state, so pressing it asks for the opposite. Pressing
// SocialOn passes false, facebookEnabled becomes false, and UpdateSwitches brings up SocialOff.
void GDPRPrefab::BindSwitch(Button& onFace, Button& offFace, void (GDPRPrefab::*pressed)(bool)) {
    onFace.onClick.Listen(this, [this, pressed] { (this->*pressed)(false); });
    offFace.onClick.Listen(this, [this, pressed] { (this->*pressed)(true); });
}

void GDPRPrefab::Show(Action inCloseCallback, GDPRPopupShowSource source) {
    // MovePanels clears this flag only at its end. If a slide were cut short, a flag left at true
    // would make Move ignore each later press.
    isAnimating = false;
    closeCallback = std::move(inCloseCallback);
    // A fresh copy on each opening drops switch changes that were never saved.
    choices = Orvel::GDPR().data;
    UpdateSwitches();
    HideAllPanels();
    if (!choices.affectedArea) {
        UI_HyperlinkPressed(AppConfig::Instance().GetPrivacyPolicyLink());
        return;
    }
    // Each source matches one of these three panels. The detail and limited panels are reached
    // only by sliding.
    PanelIntroduction->Object()->SetActive(source == GDPRPopupShowSource::Initialize);
    PanelDataSetting->Object()->SetActive(source == GDPRPopupShowSource::ButtonSetting);
    PanelWarningButton->Object()->SetActive(source == GDPRPopupShowSource::ButtonWarning);
    PanelsRoot->SetActive(true);
}

void GDPRPrefab::OnAcceptPressed() {
    // Only the area is carried over; the other fields fall back to their defaults, which are true.
    // Accepting therefore allows everything, even what a switch had turned off before.
    choices = {.affectedArea = choices.affectedArea};
    OnClosePressed();
}

void GDPRPrefab::OnClosePressed() {
    // Saved before the callback below runs, so the callback finds the new consent in place.
    Orvel::GDPR().SaveGDPR(choices.analyticsEnabled, choices.supportEnabled, choices.advertisingEnabled,
                           choices.facebookEnabled);
    PanelsRoot->SetActive(false);
    if (closeCallback) closeCallback();
}

void GDPRPrefab::UI_DataSettingConfirmPressed() {
    // With one choice off, say advertising, the player first sees the limited-data panel. The save
    // then waits until that panel is closed.
    choices.AllowsEverything() ? OnClosePressed() : ANIM_PlayAnimPanelDataSettingToPanelDataLimited();
}

void GDPRPrefab::UI_SocialSwitchPressed(bool enabled) {
    choices.facebookEnabled = enabled;
    UpdateSwitches();
}

void GDPRPrefab::UI_AnalyticsAdvertisingSupportSwitchPressed(bool enabled) {
    // The two must stay equal, because UpdateSwitches reads only analyticsEnabled to draw their
    // common switch.
    choices.analyticsEnabled = choices.supportEnabled = enabled;
    UpdateSwitches();
}

void GDPRPrefab::UI_AdvertisingSwitchPressed(bool enabled) {
    choices.advertisingEnabled = enabled;
    UpdateSwitches();
}

void GDPRPrefab::UI_HyperlinkPressed(const std::string& url) {
    Activity::Instance().OpenUrl(url);
}

void GDPRPrefab::UpdateSwitches() {
    ShowFace(*SocialOn, *SocialOff, choices.facebookEnabled);
    ShowFace(*OthersOn, *OthersOff, choices.analyticsEnabled);
    ShowFace(*AdvertisementOn, *AdvertisementOff, choices.advertisingEnabled);
}

void GDPRPrefab::HideAllPanels() {
    for (const RectTransform* panel :
         {PanelIntroduction, PanelDetail, PanelDataSetting, PanelDataLimited, PanelWarningButton}) {
        panel->Object()->SetActive(false);
    }
}

void GDPRPrefab::Move(Handle<RectTransform> from, Handle<RectTransform> to, bool moveToRight) {
    if (!isAnimating) StartRoutine(MovePanels(std::move(from), std::move(to), moveToRight));
}

// The handles are taken by value, since the routine goes on using them over many frames after Move
// has returned.
Routine GDPRPrefab::MovePanels(Handle<RectTransform> from, Handle<RectTransform> to, bool moveToRight) {
    isAnimating = true;
    // Clears the stage first, so that just the two moving panels are visible.
    HideAllPanels();
    from->Object()->SetActive(true);
    to->Object()->SetActive(true);

    // Both panels are placed relative to the resting position of the one that leaves, so they are
    // expected to share it. With a width of 800 and a move to the left, way is -800. At a quarter
    // of the slide, the old panel is at home - 200 and the new one at home + 600; at the end the
    // new one is exactly at home.
    const Vec2 home = from->AnchoredPosition();
    const Vec2 way(moveToRight ? from->Size().x : -from->Size().x, 0);
    for (float done = 0; done < 1;) {
        // The clamp makes the last step land on 1. Frames of 0.1 s give 0.4, 0.8 and then 1 in
        // place of 1.2.
        done = std::min(done + Time::Delta() / MOVE_SECONDS, 1.0f);
        from->SetAnchoredPosition(home + way * done);
        to->SetAnchoredPosition(home + way * (done - 1));
        co_await NextFrame();
    }
    from->Object()->SetActive(false);
    // Put back only once hidden, so the jump is not seen. Without it, the next slide from this
    // panel would take the shifted place as its home.
    from->SetAnchoredPosition(home);
    isAnimating = false;
}

}  // namespace gb
