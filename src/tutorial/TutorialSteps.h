#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/ui/Text.h"

namespace gb {

/// Only `Spotlight`, `Hand` and `Text` are played.
GB_ENUM(TutorialUIType, Spotlight, Hand, TextBlur, Text, ArrowShort, ArrowLong, MoveHand);
/// Each is 45 degrees on from the one before.
GB_ENUM(HandDirection, Up, UpLeft, Left, DownLeft, Down, DownRight, Right, UpRight);
/// The assistant's faces. `Expression` is the templates' arithmetic.
GB_ENUM(SpeakerExpression, Default, Cool, Excited);

/// One element of the overlay.
struct TutorialUIData {
    GB_FIELDS(type, localPosition, localScale, localRotation, size, xAnchor, yAnchor, fontSize, copyEnumText,
              copyEnumCharacterName, characterLeftSide, showContinue, expression, handDirection, loopHandAnimation,
              applyScaleFactor);

    TutorialUIType type = TutorialUIType::Text;
    /// From the anchor or, in a step that has a target, from that.
    Vec3 localPosition{0};
    Vec2 size{0};
    float xAnchor = 0.5f;
    float yAnchor = 0.5f;
    /// Names of CopyEnum members.
    std::string copyEnumText;
    std::string copyEnumCharacterName = "TUTORIAL_ASSISTANT_NAME";
    bool showContinue = false;
    SpeakerExpression expression = SpeakerExpression::Default;
    HandDirection handDirection = HandDirection::Up;
    bool loopHandAnimation = true;

    // Carried for the authoring tool; the canvas has a scale of one, so the last changes nothing.
    Vec3 localScale{1};
    Vec3 localRotation{0};
    float fontSize = 0;
    bool characterLeftSide = false;
    bool applyScaleFactor = false;
};

struct TutorialStepData {
    GB_FIELDS(datas);

    std::vector<TutorialUIData> datas;
};

/// A tutorial's steps: the resource Tutorial/NAME.json.
struct TutorialUIStep {
    GB_FIELDS(steps);

    std::vector<TutorialStepData> steps;
};

}  // namespace gb
