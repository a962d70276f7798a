/*
 * Checks that a tutorial step survives being laid out as mocks in a scene and converted back, and
 * that CanHold refuses a step that would not. The round trip is compared as JSON, so a field that
 * is lost or changed on the way shows up.
 */
#include "step/TutorialAuthoringStep.h"

#include <gtest/gtest.h>

#include "engine/core/RecordJson.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace gb {

namespace {

using StepAuthoring = EngineTest;

TEST_F(StepAuthoring, MovingOneMockKeepsAllElseAndOrdersTheElements) {
    TutorialUIData text;
    text.localPosition = {-20, 300, 0};
    text.size = {860, 270};
    text.yAnchor = 0;
    text.fontSize = 52;
    text.copyEnumText = "TUTORIAL_INTRO";
    text.copyEnumCharacterName = "AI_NAME_44";
    text.expression = SpeakerExpression::Excited;
    text.showContinue = true;
    TutorialUIData hand;
    hand.type = TutorialUIType::Hand;
    hand.handDirection = HandDirection::DownRight;

    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->Rect().SetSize({1080, 1920});
    TutorialAuthoringStep authoring(*canvas);
    authoring.InsertFromScriptableObjData({{text, hand}});
    // The mock is moved through its transform alone; the data given to the step stays as it was.
    authoring.mocks.at(TutorialUIType::Hand).rt->SetAnchoredPosition({120, -160});

    hand.localPosition = {120, -160, 0};
    // The hand went in second and comes back first, so the order is the step's own and not that of
    // insertion.
    EXPECT_EQ(ToJsonValue(authoring.ConvertToTutorialStepData()), ToJsonValue(TutorialStepData{{hand, text}}));
}

TEST_F(StepAuthoring, AStepThatTheMocksWouldNotGiveBackWholeIsTold) {
    TutorialUIData text;
    TutorialUIData otherText;
    otherText.copyEnumText = "TUTORIAL_INTRO";
    TutorialUIData moveHand;
    moveHand.type = TutorialUIType::MoveHand;
    TutorialUIData hand;
    hand.type = TutorialUIType::Hand;

    const TutorialAuthoringStep authoring(*SceneObject::Create("Canvas"));
    EXPECT_TRUE(authoring.CanHold({{text, hand}}));
    // Both elements have the default type, and mocks are looked up by type.
    EXPECT_FALSE(authoring.CanHold({{text, otherText}}));
    // Hand and MoveHand exclude each other although their types differ.
    EXPECT_FALSE(authoring.CanHold({{hand, moveHand}}));
}

}  // namespace

}  // namespace gb
