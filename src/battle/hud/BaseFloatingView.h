/*
 * Declares the gauge that floats over a base: Init supplies the game manager, SetView the base to
 * follow, and UpdatePercentage the value shown.
 */
#pragma once

#include "battle/hud/OverheadView.h"

namespace gb {

class Slider;
class StageObject;
class Text;

/// How full a base is.
class BaseFloatingView : public OverheadView {
public:
    GB_DERIVED_FIELDS(OverheadView, percentageBar, percentageText);

    void Init(GameManager& inGameManager);
    void SetView(const StageObject& base);
    void UpdatePercentage(int percentage);

private:
    Handle<Slider> percentageBar;
    Handle<Text> percentageText;
};

}  // namespace gb
