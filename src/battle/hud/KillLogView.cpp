/*
 * Keeps the kill feed as two queues of rows, shown and spare. UpdateLog takes the spare row that
 * was returned first, or makes one when there is none, so the number of rows grows to what has
 * been needed at once. DoUpdate moves expired rows back.
 */
#include "battle/hud/KillLogView.h"

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "battle/hud/GameplayView.h"
#include "battle/hud/KillLogItem.h"
#include "battle/robot/CharacterController.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(KillLogView);

void KillLogView::DoInit(GameManager& inGameManager, GameplayView& inGameplayView) {
    gameManager = &inGameManager;
    gameplayView = &inGameplayView;
}

void KillLogView::UpdateLog(const CharacterController* killer, const CharacterController& victim, KillType type) {
    if (inactiveItems.empty()) {
        KillLogItem& made =
            *inactiveItems.emplace_back(killLogItem->Instantiate<KillLogItem>(gameplayView->rootKillLog));
        made.DoInit(*gameManager);
    }
    KillLogItem& row = *activeItems.emplace_back(inactiveItems.front());
    inactiveItems.pop_front();

    // A reused row still has its old place among its siblings, so it is moved to the end like a
    // new one.
    row.Object()->SetAsLastSibling();
    row.SetLog(killer ? killer->playerName : "", victim.playerName, killer ? killer->indicatorColor : WHITE,
               victim.indicatorColor, gameManager->asset->GetKillLogIcon(type), gameplayView->killLogDuration);
    row.Show();
    gameManager->soundManager->PlaySFX(SFX::killnotif);
}

void KillLogView::DoUpdate(float dt) {
    // The predicate does the work as well: it counts the row's time down and, on expiry, returns
    // it to the spares. That happens before its slide out is over, so UpdateLog may take it
    // mid-slide, which KillLogItem::Show allows for.
    std::erase_if(activeItems, [&](KillLogItem* row) {
        if (!row->Showing(dt)) return false;
        inactiveItems.push_back(row);
        row->StartRoutine(row->Hide());
        return true;
    });
}

}  // namespace gb
