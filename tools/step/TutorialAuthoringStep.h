#pragma once

#include <map>

#include "engine/core/Handle.h"
#include "tutorial/TutorialSteps.h"

namespace gb {

class RectTransform;
class SceneObject;
class Text;

/// A mock of each element of the tutorial's overlay; those that are switched on make a step. The texts of the mocks
/// are names of CopyEnum members.
class TutorialAuthoringStep {
public:
    struct Mock {
        Handle<RectTransform> rt;
        /// Empty where the element has none.
        Handle<Text> text;
        Handle<Text> charNameText;
        /// Keeps what a mock does not show, such as the speaker's face.
        TutorialUIData loaded;
    };

    /// Makes the mocks under the canvas, all switched off.
    explicit TutorialAuthoringStep(SceneObject& canvas);

    TutorialStepData ConvertToTutorialStepData() const;
    /// Mocks that the step does not use stay as they are.
    void InsertFromScriptableObjData(const TutorialStepData& step);
    /// False for a step that the mocks would not give back whole: one with two elements of a type, or one of a type
    /// that has no mock.
    bool CanHold(const TutorialStepData& step) const;

    /// `MoveHand` has none.
    std::map<TutorialUIType, Mock> mocks;
};

}  // namespace gb
