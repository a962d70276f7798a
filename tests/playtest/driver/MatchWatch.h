#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Json.h"
#include "playtest/driver/Playtest.h"

namespace gb {

class CharacterController;
class OfflineMatchManager;
class SceneObject;

/// Watches matches: it fails the playtest when something that must always hold does not, and counts what happens.
class MatchWatch {
public:
    explicit MatchWatch(Playtest& test) : test(test) {}

    /// After every frame.
    void Look();
    /// Once a match has finished, and before it is torn down.
    void NoteResult();
    /// Adds `matches`, `ranks`, `digest` and `seen`, the counts.
    void Report(Json& report) const;

private:
    struct Trail {
        /// Where and when it last made headway, or had no wish to.
        Vec3 place{0};
        double time = 0;
        bool wasDead = false;
        std::set<int> coolingSkills;
    };

    OfflineMatchManager& Match() const;
    void CheckInside(const SceneObject& object) const;
    void CheckHeadway(const CharacterController& robot);
    void CheckBoxes() const;
    void CountDeeds(const CharacterController& robot);
    void CountSabotage();

    Playtest& test;
    int64_t looks = 0;
    std::map<int, Trail> trails;
    std::map<int, size_t> baseBoxes;
    std::map<std::string, int> seen;
    std::vector<int> ranks;
    /// Of all matches so far, as text.
    std::string outcomes;
};

}  // namespace gb
