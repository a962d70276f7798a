/*
 * Pins down the packet format shared with other programs: the schema's shape, the bytes of encoded
 * packets and the JSON form.
 */
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>

#include "protocol/MatchData.h"
#include "protocol/ProtoJson.h"
#include "protocol/serverapi.pb.h"

namespace gb {
namespace {

using namespace gearbout_server;

TEST(Schema, IsTheOneThatPeersCompile) {
    const auto* file = PacketHeader::descriptor()->file();
    google::protobuf::FileDescriptorProto descriptor;
    file->CopyTo(&descriptor);
    EXPECT_EQ(descriptor.ByteSizeLong(), 4515u);
    EXPECT_EQ(file->message_type_count(), 53);
    EXPECT_EQ(ClubMetadata::descriptor()->index(), 46);
    // The third field has number 4, so numbers cannot be told from positions.
    EXPECT_EQ(ClubMetadata::descriptor()->field(2)->number(), 4);
}

TEST(Schema, PacketsHaveTheirKnownSizes) {
    PacketHeader header;
    header.set_sequence(-1);
    // A negative number is widened to 64 bits and takes ten bytes, plus one for the tag.
    EXPECT_EQ(header.ByteSizeLong(), 11u);
    header.set_sequence(1);
    EXPECT_EQ(header.SerializeAsString(), "\x10\x01");
    // The header takes 4 bytes, the two vectors 17 each and the angle 5, which makes 43.
    EXPECT_EQ(realtime::MatchData::VelocityAndPosition(header, {1, 2, 3}, {4, 5, 6}, 90).size(), 43u);
}

TEST(Schema, NegativeZeroIsLeftOut) {
    PacketTransform packet;
    ASSERT_TRUE(packet.ParseFromString(realtime::MatchData::VelocityAndPosition({}, {-0.0f, 0, 1}, {}, -0.0f)));
    // Only z is written: one tag byte and the four bytes of 1.0f.
    EXPECT_EQ(packet.position().SerializeAsString(), std::string("\x1d\0\0\x80\x3f", 5));
    // Empty messages still cost a tag and a length: 2 for the header, 7 for the position, 2 for
    // the other vector.
    EXPECT_EQ(packet.ByteSizeLong(), 2u + 7 + 2);
}

TEST(Schema, JsonFollowsTheProto3Mapping) {
    RequestDeleteAccountFacebook request;
    EXPECT_EQ(ToProtoJson(request), "{}");
    request.set_user_id("a\"b");
    request.set_issued_at(5);
    // The proto3 mapping writes 64-bit integers as strings; reading takes either form.
    EXPECT_EQ(ToProtoJson(request), R"({"userId":"a\"b","issuedAt":"5"})");

    EXPECT_EQ(ParseProtoJson<ResponseGetTime>(R"({"timestamp":7})").timestamp(), 7);
    EXPECT_EQ(ParseProtoJson<ResponseGetTime>(R"({"timestamp":"7"})").timestamp(), 7);
    for (const char* bad : {"", "nonsense", R"({"timestamp":7,"extra":1})"}) {
        EXPECT_THROW(ParseProtoJson<ResponseGetTime>(bad), std::runtime_error) << bad;
    }
}

}  // namespace
}  // namespace gb
