/*
 * Shows one entry of the kill feed and times it. SetLog fills the row and sets its time, Show
 * slides it in, Showing is then called with each time step until it returns true, and Hide slides
 * it out and deactivates it.
 */
#include "battle/hud/KillLogItem.h"

#include "app/GameManager.h"
#include "app/ui/UIManager.h"

#include "engine/animation/Animator.h"
#include "engine/flow/Wait.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(KillLogItem);

void KillLogItem::DoInit(GameManager& inGameManager) {
    gameManager = &inGameManager;
}

void KillLogItem::SetLog(const std::string& killer, const std::string& victim, Color killerColor, Color victimColor,
                         SpriteRef icon, float showTime) {
    killerText->Object()->SetActive(!killer.empty());
    killerText->text = killer;
    killerText->color = killerColor;
    targetText->text = victim;
    targetText->color = victimColor;
    killedIcon->sprite = std::move(icon);
    showTimer = showTime;
}

// Stopping the routines ends a Hide that is still waiting, which would otherwise deactivate the
// row under its new entry.
void KillLogItem::Show() {
    // It may be taken again while it still slides out.
    Object()->StopRoutines();
    logAnim->ResetTrigger("Hide");
    Object()->SetActive(true);
    logAnim->SetTrigger("Show");
}

// The step that uses up the time already returns true: 0.01 left with a step of 0.02 ends at
// -0.01.
bool KillLogItem::Showing(float dt) {
    if (showTimer > 0) showTimer -= dt;
    return showTimer <= 0;
}

Routine KillLogItem::Hide() {
    logAnim->SetTrigger("Hide");
    // Once the battle is over there is nobody to slide out for.
    co_await Until([this] {
        return gameManager->ui->currentState != GameState::Gameplay || logAnim->IsInState("KillLogItemAnim_Inactive");
    });
    Object()->SetActive(false);
}

}  // namespace gb
