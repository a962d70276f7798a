/*
 * Switches to the Gameplay state when the play button is pressed, with no further condition or
 * payload.
 */
#include "app/legacy/MainMenuView.h"

#include "app/ui/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"

namespace gb {

GB_COMPONENT(MainMenuView);

void MainMenuView::Init() {
    playButton->onClick.Listen(this, [this] { handle.ui->ChangeState(GameState::Gameplay); });
}

}  // namespace gb
