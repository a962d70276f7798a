/*
 * Brings up a real match, strips the arena down to its bases and gives battle tests short ways to
 * reach and change what is in it. The constructor steers the game into play, sets the match
 * options at Init, and clears the arena once the clock runs. The helpers then place robots, bring
 * back objects that were put away, and hand out boxes, working directly on the live match, so
 * their effects are there before the next frame.
 */
#pragma once

#include "app/ShellTest.h"
#include "battle/ai/AITest.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillUtilities.h"

namespace gb {

/// A running match in the forest, with nothing left on it but the bases, and bots that stand still.
class BattleTest : public ShellTest {
protected:
    BattleTest() {
        BootToLevels();
        Ui().ChangeState(GameState::Gameplay);
        // The options below have to wait for the match to exist, and are set before its clock
        // starts.
        test.WaitFor("the match", [&] { return Match().currentMatchState == OfflineMatchState::Init; });
        Match().forceMap = true;
        Match().forceMapIndex = 2;
        Match().shouldShuffleBase = false;
        Match().fallSpawn = false;
        Match().matchCountdown = 0;
        test.WaitFor("the clock", [&] { return !Match().disableMatchTimer; });
        for (StageObject* object : Stage().activeObjects) {
            if (object->objectType == ObjectType::Base) continue;
            // Objects are switched off and not destroyed: they stay in activeObjects, where Put
            // finds them again.
            object->Object()->SetActive(false);
            // Out of the reach of blasts, which hit whatever the arena lists.
            object->Object()->SetPosition({0, 0, 1000});
        }
    }

    OfflineMatchManager& Match() const { return *Game().offlineMatchManager; }
    StageManager& Stage() const { return *Game().stageManager; }
    GameConfig& Config() const { return test.Game().gameConfig; }
    Game::MatchData& Stats() const { return Match().matchData; }
    CharacterController& Robot(int id) const { return *Match().characterObjDictionary.at(id); }
    StageObject& Base(int id) const { return *Stage().baseBuildings.at(id); }
    static Vec3 Where(const Component& component) { return component.Object()->Position(); }

    /// Facing +x, with 500 health and an attack of 40.
    CharacterController& Put(int id, Vec3 position) const {
        // Calling this again for a robot in use moves it and restores its health, but leaves its
        // load, energy and capacity as they were.
        CharacterController& robot = Robot(id);
        robot.SetPosition(position, FromEuler(Vec3(0)));
        robot.characterStatus.maxHealth = robot.characterStatus.currentHealth = 500;
        robot.characterStatus.attack = 40;
        return robot;
    }

    /// Brings back one of the arena's objects.
    StageObject& Put(ObjectType type, Vec3 position) const {
        for (StageObject* object : Stage().activeObjects) {
            // Live objects are passed over, so two calls for the same type give two different
            // objects. The position is set before the object is switched on, so it does not appear
            // at its old place.
            if (object->objectType != type || object->IsLive()) continue;
            object->Object()->SetPosition(position);
            object->Object()->SetActive(true);
            return *object;
        }
        throw std::runtime_error("the arena has no further " + EnumName(type));
    }

    void Load(CharacterController& robot, int boxes) const {
        // Each box is spawned and collected in the same call, with no frame between. Capacity is
        // not looked at here, so tests set it themselves.
        for (int i = 0; i < boxes; ++i) robot.CollectBox(*CollectibleBox::SpawnHidden(Game(), robot.Object()));
    }

    void Fill(StageObject& base, int boxes) const {
        // Adds to whatever the base already holds.
        for (int i = 0; i < boxes; ++i) base.BuildObject(*CollectibleBox::SpawnHidden(Game(), base.Object()));
    }
};

}  // namespace gb
