#pragma once

#include "engine/scene/Component.h"

namespace gb {

class Animator;
class Button;
class GameManager;
class Image;
class Slider;
class Text;

/// The strip over the garage: trophies with the way to the next milestone, scrap, and the settings button.
class HUDCurrencyView : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(imgTrophy, txtTrophyAmount, btnMilestoneTrophy, trophyProgressBar, iconTrophyAnim, rootTrophyEffect,
              imgMaterials, txtMaterialsAmount, iconMaterialAnim, buttonSetting);

    void Init(GameManager& inGameManager);
    void RefreshCurrencies();
    void BounceTrophyIcon();
    void BounceMaterialIcon();
    void OnButtonMilestonePressed();
    void OnButtonSettingPressed();

    Handle<Image> imgTrophy;
    Handle<Image> imgMaterials;
    Handle<Button> btnMilestoneTrophy;
    Handle<Button> buttonSetting;
    Handle<Slider> trophyProgressBar;

private:
    Handle<Text> txtTrophyAmount;
    Handle<Text> txtMaterialsAmount;
    Handle<Animator> iconTrophyAnim;
    Handle<Animator> iconMaterialAnim;
    /// Shown while a milestone waits to be claimed.
    Handle<SceneObject> rootTrophyEffect;

    Handle<GameManager> gameManager;
};

}  // namespace gb
