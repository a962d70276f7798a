/*
 * A panel that remembers whether it is up, for others to ask.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "tutorial/TutorialSteps.h"

namespace gb {

class Animator;

/// The assistant's speech panel.
class DialoguePopup : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(expressions, tapToContinue, dialogueAnim);

    void Show(bool showContinue, SpeakerExpression expression);
    void Hide();
    bool IsShown() const { return isShown; }

private:
    // Indexed by the value of SpeakerExpression, so the order must be Default, Cool, Excited.
    std::vector<Handle<SceneObject>> expressions;
    Handle<SceneObject> tapToContinue;
    Handle<Animator> dialogueAnim;
    // Cleared as soon as Hide is called, not when its animation ends.
    bool isShown = false;
};

}  // namespace gb
