#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/consent/GDPRManager.h"

namespace gb {

class Button;

/// The consent panels, which slide from one to the next. Nothing is stored until they close.
class GDPRPrefab : public Component {
public:
    GB_FIELDS(PanelsRoot, PanelIntroduction, PanelDetail, PanelDataSetting, PanelDataLimited, PanelWarningButton,
              SocialOn, SocialOff, OthersOn, OthersOff, AdvertisementOn, AdvertisementOff, acceptButtons, policyButtons,
              detailButton, settingButton, backToDetailButton, confirmButton, backToSettingButton, closeButton,
              reviewButton);

    /// Outside the region that is asked, opens the privacy policy instead.
    void Show(Action inCloseCallback, GDPRPopupShowSource source);

    void OnAcceptPressed();
    void OnClosePressed();
    void UI_DataSettingConfirmPressed();
    void UI_SocialSwitchPressed(bool enabled);
    /// Analytics and support; advertising has a switch of its own.
    void UI_AnalyticsAdvertisingSupportSwitchPressed(bool enabled);
    void UI_AdvertisingSwitchPressed(bool enabled);
    void UI_HyperlinkPressed(const std::string& url);

    // Each is ignored while panels are moving.
    void ANIM_PlayAnimPanelIntroToPanelDetail() { Move(PanelIntroduction, PanelDetail, false); }
    void ANIM_PlayAnimPanelDetailToPanelDataSetting() { Move(PanelDetail, PanelDataSetting, false); }
    void ANIM_PlayAnimPanelDataSettingToPanelDetail() { Move(PanelDataSetting, PanelDetail, false); }
    void ANIM_PlayAnimPanelDataSettingToPanelDataLimited() { Move(PanelDataSetting, PanelDataLimited, false); }
    void ANIM_PlayAnimPanelDataLimitedToPanelDataSetting() { Move(PanelDataLimited, PanelDataSetting, true); }
    void ANIM_PlayAnimPanelWarningToPanelPanelDataSetting() { Move(PanelWarningButton, PanelDataSetting, true); }

    bool isAnimating = false;

private:
    void OnCreate() override;
    void BindSwitch(Button& onFace, Button& offFace, void (GDPRPrefab::*pressed)(bool));
    void UpdateSwitches();
    void HideAllPanels();
    void Move(Handle<RectTransform> from, Handle<RectTransform> to, bool moveToRight);
    Routine MovePanels(Handle<RectTransform> from, Handle<RectTransform> to, bool moveToRight);

    Handle<SceneObject> PanelsRoot;
    Handle<RectTransform> PanelIntroduction, PanelDetail, PanelDataSetting, PanelDataLimited, PanelWarningButton;
    /// The two faces of each switch. Pressing the one that shows turns it over.
    Handle<Button> SocialOn, SocialOff, OthersOn, OthersOff, AdvertisementOn, AdvertisementOff;
    std::vector<Handle<Button>> acceptButtons, policyButtons;
    Handle<Button> detailButton, settingButton, backToDetailButton, confirmButton, backToSettingButton, closeButton,
        reviewButton;

    GDPRData choices;
    Action closeCallback;
};

}  // namespace gb
