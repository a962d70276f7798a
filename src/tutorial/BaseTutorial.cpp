/*
 * Gives tutorial scripts their common steps: drawing overlay data, waiting for a tap, reporting
 * progress, asking about game state and changing a bot's opponent. A script typically draws with
 * ShowUI, suspends in WaitForCoverTap and then goes on. The helpers keep no state between calls;
 * they work through the tutorial's handle and the game's managers.
 */
#include "tutorial/BaseTutorial.h"

#include <memory>

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/config/Parameter.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "app/util/Util.h"
#include "battle/ai/AIBotPreset.h"
#include "battle/ai/AITest.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/assets/Resources.h"
#include "garage/rewards/MilestoneManager.h"
#include "services/tracking/TrackingHandler.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/overlay/TutorialUI.h"

namespace gb {

Routine BaseTutorial::Next() {
    co_await NextFrame();
}

void BaseTutorial::ShowUI(size_t index, SceneObject* target) const {
    const auto copyOf = [](const std::string& key) { return CopyText(Util::ToEnum<CopyEnum>(key)); };
    // An index beyond the asset's steps throws std::out_of_range.
    for (const TutorialUIData& data : handle.uiSteps.at(index).datas) {
        const Vec2 anchor(data.xAnchor, data.yAnchor);
        const Vec2 place = data.localPosition;
        if (data.type == TutorialUIType::Text) {
            Overlay().ShowTutorialText(place, data.size, copyOf(data.copyEnumText), copyOf(data.copyEnumCharacterName),
                                       data.showContinue, data.expression, anchor);
        } else if (data.type == TutorialUIType::Spotlight && !target) {
            Overlay().ShowSpotLight(place, data.size, anchor);
        } else if (data.type == TutorialUIType::Spotlight) {
            // With a target, the place is an offset from it and the anchor is not used: a target
            // at (100, 50) and a place of (0, 20) give (100, 70).
            Overlay().ShowSpotLight(Overlay().GetTargetPosition(target) + place, data.size);
        } else if (data.type == TutorialUIType::Hand && target) {
            Overlay().ShowHintHand(data.handDirection, Overlay().GetTargetPosition(target) + place,
                                   data.loopHandAnimation);
        }
    }
}

Routine BaseTutorial::WaitForCoverTap() const {
    // Shared with the click callback, which can outlive this routine; a reference to a local would
    // then dangle.
    const auto isTapped = std::make_shared<bool>(false);
    Overlay().SetOnCoverClick([isTapped] { *isTapped = true; });
    co_await Until([isTapped] { return *isTapped; });
}

void BaseTutorial::TrackStep(int number, const std::string& name) const {
    game.main->gameSupport->trackingHandler->TrackMissionStep(number, name);
}

void BaseTutorial::MarkDone() const {
    // Sets only the flag. RunTutorial then skips FinishTutorial, so the end stays unreported until
    // SkipAllTutorial.
    handle.Data().flags = Parameter::TUTORIAL_FINISHED_FLAG;
}

TutorialUI& BaseTutorial::Overlay() const {
    return *game.ui->tutorialUI;
}

OfflineMatchManager& BaseTutorial::Match() const {
    return *game.offlineMatchManager;
}

bool BaseTutorial::IsIn(GameState state) const {
    return game.ui->currentState == state;
}

bool BaseTutorial::IsDone(TutorialEvent tutorialEvent) const {
    return game.tutorial->IsDone(tutorialEvent);
}

bool BaseTutorial::HasReachedFirstMilestone() const {
    return game.milestoneManager->GetCurrentMilestones() > 0;
}

void BaseTutorial::Recast(CharacterController& bot, int level, int index) const {
    const auto presets = Resources::Load<AIBotPreset>("Blueprints/AIBots/AIBotPresetFTUELevel" + std::to_string(level));
    const AIBotPreset::Opponent opponent = presets->GetBotDataFromPreset(AIDifficulty::Easy, index);
    // The old AI is stopped before the skin, skills and behaviour it works with are replaced.
    bot.aiManager->StopAI();
    bot.SetSkinAndSkill(opponent.bot);
    bot.aiManager->ApplyBehaviour(Match().GetBehaviour(opponent.behaviourName));
    // Set by hand along with the difficulty, so that both describe the new opponent and not the
    // one the bot started as.
    bot.aiManager->aiPresetName = opponent.presetName;
    // The match's analytics report it.
    bot.aiManager->aiDifficulty = AIDifficulty::Easy;
}

}  // namespace gb
