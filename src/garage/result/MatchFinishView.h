#pragma once

#include <string>
#include <vector>

#include "app/ui/OrvelUI.h"
#include "app/ui/StateChangePayload.h"
#include "engine/core/Signal.h"
#include "engine/scene/Template.h"
#include "garage/inventory/Reward.h"

namespace gb {

class Button;
class CharacterController;
class ItemRewardMatch;
class Text;
struct PartsDB;

/// The podium, which borrows the match's robots, and the rewards, which it grants once all are shown. Its values: the
/// rewards (std::vector<Reward>), and an Action, which may be empty, for when the scrap has flown to its counter.
class MatchFinishView : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, playerNames, pedestals, txtWinner, txtRewardsHeader, txtBtnContinue, rootRewardContainer,
                      itemRewardPrefab, btnContinue, botContainers, durationBeforeTransitionToPodium);

    void Init() override;
    Routine Enter(StateChangePayload payload) override;
    Routine Exit() override;

    void RefreshText();
    /// Hides the places after that many, for a match of fewer robots.
    void KeepPlaces(size_t count);
    bool IsStateCorrect() const;
    void OnButtonContinuePressed();
    void OnRestartButtonPressed();

    /// How many icons fly from a tile of that reward. `rank` counts from 0.
    static int IconCount(const Reward& reward, int rank);
    /// No trophies and a part get none; scrap has one even when it is 0, so that a last place shows what it earned.
    static bool HasTile(const Reward& reward);

    /// By place.
    std::vector<Handle<SceneObject>> botContainers;
    std::vector<Handle<Text>> playerNames;
    Handle<SceneObject> rootRewardContainer;
    Handle<Button> btnContinue;
    std::vector<Handle<ItemRewardMatch>> itemRewards;
    int playerRank = 0;

private:
    Routine PutOnPodium(int place);
    void TakeOffPodium(CharacterController& robot);
    Routine ShowRewards();
    void AddTile(const Reward& reward, bool isFirst);
    void FlyIcons(const Reward& reward, Vec3 from);
    std::string Numbered(const std::string& name) const { return name + std::to_string(playerRank + 1); }

    std::vector<Handle<SceneObject>> pedestals;
    Handle<Text> txtWinner;
    Handle<Text> txtRewardsHeader;
    Handle<Text> txtBtnContinue;
    TemplateRef itemRewardPrefab;
    /// Seconds that the winner has the screen to itself.
    float durationBeforeTransitionToPodium = 2;

    std::vector<Reward> matchRewards;
    /// What each tile shows, and where it stands.
    std::vector<Reward> itemRewardLines;
    std::vector<Vec3> itemRewardPos;
    Action particleEndCallback;
    const PartsDB* blueprintToAnimate = nullptr;
    bool isAnimating = false;
};

}  // namespace gb
