#pragma once

#include "engine/core/Handle.h"
#include "engine/flow/Routine.h"

namespace gb {

class CharacterController;
class GameManager;
class GameplayView;
struct EncoreConfig;

/// Announces a new leader with a banner, and the player's kills with a sound, neither too often.
class EncoreManager {
public:
    void DoInit(GameManager& inGameManager);
    /// At the start of a match.
    void Reset(GameplayView* view);
    void DoUpdate(float dt);
    void ShowKillEncore();

    float leaderEncoreTimer = 0;
    float killEncoreTimer = 0;
    /// Kept from match to match.
    Handle<CharacterController> lastLeader;
    /// The banner's; the battle screen stops it when it exits.
    RoutineHandle leaderEncoreCoroutine;

private:
    void AnnounceLeader();

    Handle<GameManager> gameManager;
    const EncoreConfig* config = nullptr;
    Handle<GameplayView> gameplayView;
};

}  // namespace gb
