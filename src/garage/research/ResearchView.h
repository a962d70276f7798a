#pragma once

#include "engine/scene/Component.h"

namespace gb {

class Animator;
class Button;
class GameManager;
class GaragePopup;
class InformationResearchView;
class RectTransform;
class Text;
struct PartsDB;

/// The Research tab: the chosen blueprint, its cost and the button that makes it a part.
class ResearchView : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(createButton, floatingTextTargetPos, informationView, rootBlueprintEmpty, materialCostText,
              tooltipSelectBlueprintText, txtButtonBuild, selectBlueprintAnimator);

    void DoInit(GameManager& inGameManager, GaragePopup& inGaragePopup);
    void SetCreateButton(const PartsDB& blueprint);
    void RefreshText();
    void ShowView();
    void HideView();
    /// The hint that asks the player to pick a blueprint.
    void ShowHint(bool show);
    void OnCreateButtonPressed();

    Handle<Button> createButton;
    Handle<InformationResearchView> informationView;

private:
    void TrackConversion() const;

    Handle<RectTransform> floatingTextTargetPos;
    Handle<SceneObject> rootBlueprintEmpty;
    Handle<Text> materialCostText;
    Handle<Text> tooltipSelectBlueprintText;
    Handle<Text> txtButtonBuild;
    Handle<Animator> selectBlueprintAnimator;

    Handle<GameManager> gameManager;
    Handle<GaragePopup> garagePopup;
    const PartsDB* parts = nullptr;
    bool selectBlueprintIsShowing = false;
};

}  // namespace gb
