/*
 * Checks which JSON numbers a 32-bit field accepts when a match state is read.
 */
#include <gmock/gmock.h>

#include "protocol/ApiJson.h"

namespace gb {
namespace {

TEST(ApiJson, NumbersThatDoNotFitAFieldAreRefused) {
    // An empty optional means that reading must throw. Fractions are cut off before the range is
    // judged, so -2147483648.5 still fits while -2147483649.0 does not. A missing field gives 0.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {R"({"opCode": 3})", 3},
        {R"({"opCode": 3.9})", 3},
        {R"({"opCode": -2147483648.5})", INT32_MIN},
        {R"({})", 0},
        {R"({"opCode": 2147483648.0})", std::nullopt},
        {R"({"opCode": -2147483649.0})", std::nullopt},
        {R"({"opCode": 1e300})", std::nullopt},
        {R"({"opCode": "3"})", std::nullopt},
    };
    for (const auto& [text, opCode] : cases) {
        SCOPED_TRACE(text);
        if (opCode) {
            EXPECT_EQ(ParseJson(text).get<api::MatchState>().opCode, *opCode);
        } else {
            EXPECT_THROW(ParseJson(text).get<api::MatchState>(), std::exception);
        }
    }
}

}  // namespace
}  // namespace gb
