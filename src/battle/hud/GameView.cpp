/*
 * Listens to the button in Init, so that a click asks the UI manager for the level menu state.
 */
#include "battle/hud/GameView.h"

#include "app/ui/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"

namespace gb {

GB_COMPONENT(GameView);

void GameView::Init() {
    button->onClick.Listen(this, [this] { handle.ui->ChangeState(GameState::LevelMenu); });
}

}  // namespace gb
