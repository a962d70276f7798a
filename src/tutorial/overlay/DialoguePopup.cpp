/*
 * Sets the speech panel's face and tap hint, and plays its show and hide animations through
 * triggers on one animator.
 */
#include "tutorial/overlay/DialoguePopup.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "tutorial/TutorialSteps.h"

namespace gb {

GB_COMPONENT(DialoguePopup);

void DialoguePopup::Show(bool showContinue, SpeakerExpression expression) {
    for (size_t i = 0; i < expressions.size(); ++i) expressions[i]->SetActive(i == static_cast<size_t>(expression));
    tapToContinue->SetActive(showContinue);
    dialogueAnim->SetOnlyTrigger("Show");
    isShown = true;
}

void DialoguePopup::Hide() {
    // The exchange makes a second Hide, or one before any Show, do nothing.
    if (std::exchange(isShown, false)) dialogueAnim->SetOnlyTrigger("Hide");
}

}  // namespace gb
