#pragma once

#include "engine/scene/Component.h"

namespace gb {

class CharacterController;
class PvpManager;

/// On a robot of a realtime match (Prefab/NetworkCharacter.xml). Reports where it is, if it is the local player's.
class CharacterNetwork : public Component {
public:
    GB_FIELDS(characterController, stateFrequency);

    /// The manager must outlive it.
    void DoInit(PvpManager& inPvpManager) { pvpManager = &inPvpManager; }

    Handle<CharacterController> characterController;
    /// Seconds between reports.
    float stateFrequency = 0.05f;

private:
    void OnLateUpdate() override;
    void Report() const;

    PvpManager* pvpManager = nullptr;
    /// Seconds until the next.
    float stateSyncTimer = 0;
};

}  // namespace gb
