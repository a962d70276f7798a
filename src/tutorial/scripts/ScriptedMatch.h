#pragma once

#include "tutorial/BaseTutorial.h"

namespace gb {

class CharacterController;
class Component;
class GameplayView;
class StageManager;
class StageObject;

/// What the two guided matches share: they take a match over while the director prepares it.
class ScriptedMatch : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;

protected:
    bool IsPreparing() const;
    /// On the arena that many from the end of the list, with no countdown and no bot running. Ends when it stands.
    Routine TakeOver(int mapFromEnd);
    Routine DropPlayerIn() const;
    /// Leaves the camera there, no longer following.
    Routine PanTo(Vec3 place, float seconds) const;
    void FreezePlayer(bool isFrozen) const;
    /// Steers towards a patrol point. True once it is there.
    bool DriveToPatrolPoint(CharacterController& bot, size_t index) const;

    CharacterController& Robot(int id) const;
    CharacterController& PlayerRobot() const { return Robot(0); }
    StageObject& Base(int id) const;
    StageManager& Arena() const;
    GameplayView& Hud() const;
    static float Distance(const Component& one, const Component& other);
    static void Show(const Component* part, bool isShown);
};

}  // namespace gb
