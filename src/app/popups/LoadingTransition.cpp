/*
 * Sets its text once, in Init, so the copy manager must exist by then or Orvel::Copy() throws.
 */
#include "app/popups/LoadingTransition.h"

#include "app/framework/Orvel.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(LoadingTransition);

void LoadingTransition::Init() {
    loadingText->text = Orvel::Copy().GetCopy(CopyEnum::LOADINGSCREEN_TRANSITION);
}

}  // namespace gb
