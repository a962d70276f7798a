/*
 * Checks the JSON form of records whose members are listed with GB_FIELDS: what is written, what
 * reading leaves at its default, and what is refused. The records have defaults that differ from
 * zero, so a member left alone can be told from one that was cleared. FromJson and FromJsonFile
 * read the same record, the second naming the file and line in its errors.
 */
#include "engine/core/RecordJson.h"

#include <gmock/gmock.h>

namespace gb {
namespace {

enum class Side { Left, Right };

struct Piece {
    GB_FIELDS(side, place);

    Side side = Side::Right;
    Vec2 place{0.1f, 2};
};

struct Save {
    GB_FIELDS(name, count, hash, flags, pieces, spare);

    std::string name = "Player";
    int count = 3;
    uint32_t hash = 4'000'000'000;
    std::vector<bool> flags{true};
    // Makes one default Piece, since 1 does not convert to a Piece and so is taken as the size;
    // the braces of flags above hold its one element.
    std::vector<Piece> pieces{1};
    std::optional<Piece> spare;
};

TEST(RecordJson, WritesDeclaredOrderIntegerEnumsAndShortFloats) {
    const std::string text = ToJson(Save());
    // The float 0.1 must be written in its short form, not with the digits it gains when widened
    // to double.
    EXPECT_EQ(text, R"({"name":"Player","count":3,"hash":4000000000,"flags":[true],)"
                    R"("pieces":[{"side":1,"place":{"x":0.1,"y":2.0}}],"spare":null})");
    EXPECT_EQ(ToJson(FromJson<Save>(text)), text);
}

TEST(RecordJson, KeepsDefaultsAndIgnoresUnknownKeys) {
    // A null keeps the default name, 7.0 is whole and so fits an int, and the empty list replaces
    // the default piece. The spare piece is made new, so its missing place has the default.
    const auto save = FromJson<Save>(R"({"new":1,"name":null,"count":7.0,"pieces":[],"spare":{"side":0}})");
    EXPECT_EQ(save.name, "Player");
    EXPECT_EQ(save.count, 7);
    EXPECT_TRUE(save.pieces.empty());
    EXPECT_EQ(save.spare.value().side, Side::Left);
    EXPECT_EQ(save.spare.value().place.y, 2);
}

TEST(RecordJson, RefusesWhatItCannotHold) {
    // The numbers are just too large or of the wrong sign for their members; 1e39 is beyond a
    // float. The long run of brackets must end in an exception, not in a stack overflow.
    for (const std::string& text : std::vector<std::string>{
             "", "[]", "{", R"({"count":"3"})", R"({"count":3000000000})", R"({"hash":-1})", R"({"count":1e300})",
             R"({"pieces":[{"place":{"x":1e39}}]})", std::string(100'000, '[')}) {
        EXPECT_THROW(FromJson<Save>(text), std::runtime_error) << text.substr(0, 40);
    }
}

TEST(RecordJson, MistakesInAFileNameItAndTheLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{\n  \"name\": \"a\",\n  \"count\": \"3\"\n}", "save.json:3: count should be a number"},
        {"{\n  \"hash\": -1\n}", "save.json:2: hash should be a number in range"},
        {"{\"pieces\": [\n  {\"side\": 0},\n  {\"place\": {\"x\": true}}\n]}", "save.json:3: place should be a number"},
        {"{\"flags\": [true,\n  {}]}", "save.json:2: flags should be true or false"},
        {"[\n]", "save.json:1: the record should be an object"},
        {"{\n  \"name\": \"a\",\n  \"count\":\n}", "save.json:4: malformed JSON"},
        {"", "save.json:1: malformed JSON"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJsonFile<Save>(text, "save.json"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)))
            << text;
    }
}

}  // namespace
}  // namespace gb
