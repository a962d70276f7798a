/*
 * Sends the local robot's position, velocity and heading to the match at a steady rate, counted
 * down in frame time.
 */
#include "online/pvp/CharacterNetwork.h"

#include "battle/robot/CharacterController.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "online/pvp/PvpManager.h"
#include "protocol/MatchData.h"
#include "protocol/serverapi.pb.h"

namespace gb {

GB_COMPONENT(CharacterNetwork);

void CharacterNetwork::OnLateUpdate() {
    if (stateSyncTimer <= 0) {
        if (characterController->isLocal && pvpManager && pvpManager->IsInMatch()) Report();
        // Added, not set, so that a late frame does not slow the rate: at 0.05 s, a timer of -0.01
        // restarts at 0.04.
        stateSyncTimer += stateFrequency;
    }
    stateSyncTimer -= Time::Delta();
}

void CharacterNetwork::Report() const {
    pvpManager->SendMatchState(gearbout_server::OPCODE_MOVE,
                               realtime::MatchData::VelocityAndPosition(
                                   pvpManager->MakePacketHeader(), Object()->LocalPosition(),
                                   characterController->rigidbody->Velocity(), Object()->LocalEulerAngles().y));
}

}  // namespace gb
