#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace gearbout_server {
class PacketHeader;
}

namespace gb::realtime {

/// Builds the payloads that a player sends in a realtime match, in the wire encoding.
struct MatchData {
    /// A PacketTransform, for OPCODE_MOVE.
    static std::string VelocityAndPosition(const gearbout_server::PacketHeader& header, glm::vec3 position,
                                           glm::vec3 velocity, float rotationY);

    /// A PacketRegister, for OPCODE_REGISTER.
    static std::string RegisterPlayerData(const gearbout_server::PacketHeader& header, const std::string& playerData);
};

}  // namespace gb::realtime
