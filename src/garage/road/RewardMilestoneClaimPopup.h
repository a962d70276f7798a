/*
 * Declares the popup that opens when a milestone is claimed. The handles fall into a frame, with
 * its backgrounds and button looks, and three reward areas, of which one is on at a time. The
 * rewards and the index are kept from Enter until the button is pressed.
 */
#pragma once

#include <vector>

#include "app/ui/OrvelUI.h"
#include "app/ui/StateChangePayload.h"
#include "engine/render/Material.h"
#include "garage/inventory/Reward.h"

namespace gb {

class Button;
class Image;
class PartDetails;
class Text;
struct PartsDB;

/// Presents a milestone's reward over the road, and grants it. Its values: the rewards (std::vector<Reward>), of which
/// the last shows, and the milestone's index.
class RewardMilestoneClaimPopup : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, rootNormalBackground, rootSpecialBackground, rootButtonClaim, btnClaimYellow,
                      btnClaimPink, txtBtnClaim, rootRewardMaterial, rewardImageNormal, txtReward,
                      rootRewardPartAndBlueprint, details, partAndBlueprintContainer, hologramMaterial,
                      rootRewardMonster, txtNew, txtMonster, txtMonsterName, txtMonsterRole, botContainer);

    void Init() override;
    Routine Enter(StateChangePayload payload) override;
    Routine Exit() override;
    void OnButtonClaimPressed();

    Handle<Button> rootButtonClaim;

private:
    Reward Shown() const;
    void Present(const Reward& reward);
    void PresentPart(const PartsDB& part, bool isBlueprint);
    void PresentRobot(const PartsDB& body);

    // On for everything but a robot, together with the yellow button; the special background and
    // the pink button take their place for one.
    Handle<SceneObject> rootNormalBackground;
    Handle<SceneObject> rootSpecialBackground;
    Handle<SceneObject> btnClaimYellow;
    Handle<SceneObject> btnClaimPink;
    Handle<Text> txtBtnClaim;
    Handle<SceneObject> rootRewardMaterial;
    /// Scrap or trophies.
    Handle<Image> rewardImageNormal;
    Handle<Text> txtReward;
    Handle<SceneObject> rootRewardPartAndBlueprint;
    Handle<PartDetails> details;
    Handle<SceneObject> partAndBlueprintContainer;
    // Put on the model of a blueprint; a part keeps its own material.
    MaterialRef hologramMaterial;
    Handle<SceneObject> rootRewardMonster;
    Handle<Text> txtNew;
    Handle<Text> txtMonster;
    Handle<Text> txtMonsterName;
    Handle<Text> txtMonsterRole;
    Handle<SceneObject> botContainer;

    // The full list, which the claim pays whichever line is shown.
    std::vector<Reward> rewards;
    // Counts from 0 and selects the claimed flag.
    int index = 0;
};

}  // namespace gb
