/*
 * Wires the button to a change to the MainMenu state, requested from the shared UI manager.
 */
#include "app/legacy/LevelView.h"

#include "app/ui/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"

namespace gb {

GB_COMPONENT(LevelView);

void LevelView::Init() {
    button->onClick.Listen(this, [this] { handle.ui->ChangeState(GameState::MainMenu); });
}

}  // namespace gb
