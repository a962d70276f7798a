#pragma once

#include "app/copy/CopyEnum.h"
#include "app/ui/UIStates.h"
#include "garage/inventory/Inventories.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/TutorialSteps.h"

namespace gb {

class GaragePopup;
class ItemView;
class PartCard;

/// The walk through research and building. Between the two, its saved flags hold the side that the part goes on.
class TUT_Garage : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;

    bool Fulfilled() const override { return IsIn(GameState::MainMenu); }
    Routine Run() override;

private:
    Routine OpenResearch();
    Routine CreateThePart();
    Routine OpenBuild();
    Routine FitThePart();
    Routine AdmireTheStats();
    Routine GoToBattle();
    Routine WaitForTutorialLevel3();

    Routine PickFirstTile(Vec2 textPosition, Vec2 textSize, CopyEnum text, Handle<const PartCard> card);
    Routine Breathe() const;
    void Say(Vec2 position, Vec2 size, CopyEnum text, SpeakerExpression expression = SpeakerExpression::Default,
             bool showContinue = false) const;
    /// Takes in `alsoShown` too, when there is one.
    void Spotlight(SceneObject* target, SceneObject* alsoShown = nullptr) const;
    void PointAt(SceneObject* target, Vec2 offset, HandDirection direction) const;
    /// The buttons that lead away from the lesson.
    void AllowLeaving(bool isAllowed) const;
    void AllowTurning(bool isAllowed) const;
    int Held(GarageInventoryType type) const;
    ItemView& FirstTile() const;

    Handle<GaragePopup> garage;
};

}  // namespace gb
