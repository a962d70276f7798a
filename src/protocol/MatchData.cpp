/*
 * Copies the caller's header and values into a protobuf packet and returns its serialized bytes.
 */
#include "protocol/MatchData.h"

#include "protocol/serverapi.pb.h"

namespace gb::realtime {
namespace {

// The library spends five bytes on -0.0, which peers leave out as they do 0.0.
float WithoutNegativeZero(float value) {
    // -0.0 == 0 holds, so both zeros leave as 0.0. NaN equals nothing and passes unchanged.
    return value == 0 ? 0.0f : value;
}

void Fill(gearbout_server::Vec3& target, glm::vec3 source) {
    target.set_x(WithoutNegativeZero(source.x));
    target.set_y(WithoutNegativeZero(source.y));
    target.set_z(WithoutNegativeZero(source.z));
}

}  // namespace

std::string MatchData::VelocityAndPosition(const gearbout_server::PacketHeader& header, glm::vec3 position,
                                           glm::vec3 velocity, float rotationY) {
    gearbout_server::PacketTransform packet;
    *packet.mutable_header() = header;
    // Calling mutable_position() marks the submessage as present, so a position at the origin is
    // still sent, as an empty Vec3. The same goes for the velocity.
    Fill(*packet.mutable_position(), position);
    Fill(*packet.mutable_velocity(), velocity);
    packet.set_rotationy(WithoutNegativeZero(rotationY));
    return packet.SerializeAsString();
}

std::string MatchData::RegisterPlayerData(const gearbout_server::PacketHeader& header, const std::string& playerData) {
    gearbout_server::PacketRegister packet;
    *packet.mutable_header() = header;
    packet.set_playerdata(playerData);
    return packet.SerializeAsString();
}

}  // namespace gb::realtime
