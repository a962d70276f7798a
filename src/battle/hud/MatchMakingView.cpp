/*
 * Plays a staged search for opponents over a match whose robots are already known. FakeMatchMaking
 * reveals the player first, waits until the match lifts its hold, then reveals the other bases'
 * owners with random pauses and a rising count. Reveal fills one slot of the panel from a robot.
 * Init must come first, as both use the game manager.
 */
#include "battle/hud/MatchMakingView.h"

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "app/copy/CopyManager.h"
#include "app/framework/Orvel.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/flow/Wait.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(MatchMakingView);

void MatchMakingView::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
    RefreshCopy();
}

void MatchMakingView::RefreshCopy() {
    textSearching->text = Orvel::Copy().GetCopy(CopyEnum::GAMEPLAY_SEARCHOPPONENT_HEADER);
}

Routine MatchMakingView::FakeMatchMaking() {
    const Handle<OfflineMatchManager> match = gameManager->offlineMatchManager;
    // A copy of the list, so the loop below keeps its own through the waits.
    const std::vector<Handle<StageObject>> bases = match->currentMap->baseBuildings;
    // The player counts as found from the start. With 4 bases the text begins at 1 of 4, and the
    // three others bring it to 4 of 4, provided that the player owns one of the bases.
    int found = 1;
    Reveal(*match->playerCharacter);
    textPlayerFound->text = Format(Orvel::Copy().GetCopy(CopyEnum::GAMEPLAY_SEARCHOPPONENT_DESC), found, bases.size());

    co_await NextFrame();
    co_await Until([match] { return !match->holdForMatchMaking; });
    for (const Handle<StageObject>& base : bases) {
        // The player's own base is skipped without a pause, as its slot was revealed above.
        if (base->baseOwner == match->playerCharacter) continue;
        co_await Seconds(Random::Range(minFakeFindPlayerTime, maxFakeFindPlayerTime));
        Reveal(*base->baseOwner);
        gameManager->soundManager->PlaySFX(SFX::playerfound);
        textPlayerFound->text = Format("Player Found {0}/{1}", ++found, bases.size());
    }

    co_await Seconds(fakeEnterMatchTime);
    gameManager->soundManager->PlaySFX(SFX::battlestart);
    Object()->SetActive(false);
}

void MatchMakingView::Reveal(const CharacterController& robot) {
    const StageManager& stage = *gameManager->stageManager;
    // The slot is looked up in two steps, from the robot's base id to the building and from the
    // building to its index. It therefore depends on the base and not on the order in which robots
    // are revealed.
    const PlayerIcon& slot = participants.at(stage.baseBuildingIndexes.at(stage.baseBuildings.at(robot.baseId)));
    slot.imageIcon->sprite = gameManager->asset->GetMatchMakingMonsterIcon(robot.BodyName());
    slot.imageBackground->color = robot.indicatorColor;
    slot.textName->text = robot.playerName;
    slot.anim->SetTrigger("PlayerFound");
}

}  // namespace gb
