/*
 * Checks that compressed text survives a round trip, that gzip's own output can be read, and that
 * damaged input throws.
 */
#include "protocol/CompressedText.h"

#include <gmock/gmock.h>

#include "protocol/Base64.h"

namespace gb {
namespace {

// "hello" behind its length, as packed by gzip itself.
const std::string HELLO = "BQAAAB+LCAAAAAAAAAPLSM3JyQcAhqYQNgUAAAA=";

// Overwrites bytes of the decoded sample in place, so its size stays the same.
std::string WithBytes(size_t at, const std::string& bytes) {
    return EncodeBase64(DecodeBase64(HELLO).replace(at, bytes.size(), bytes));
}

TEST(CompressedText, RoundTripsAndReadsOtherWriters) {
    for (const std::string& bytes : {std::string(), std::string("\0\xff", 2), std::string(300'000, 'x')}) {
        EXPECT_EQ(DecompressData(CompressData(bytes)), bytes);
    }
    EXPECT_EQ(DecompressData(HELLO), "hello");
    // The length decides how much is read: 2 in place of 5 gives the first two letters.
    EXPECT_EQ(DecompressData(WithBytes(0, "\x02")), "he");
}

TEST(CompressedText, RefusesDamage) {
    // The length comes first, lowest byte first, so 0x7f in byte 3 promises over two billion
    // bytes, and 6 in byte 0 one more than there are.
    const std::pair<const char*, std::string> cases[] = {
        {"not base64", "!!!!"},
        {"no length", "AAA="},
        {"negative length", WithBytes(0, "\xff\xff\xff\xff")},
        {"absurd length", WithBytes(3, "\x7f")},
        {"shorter than promised", WithBytes(0, "\x06")},
        {"cut off", EncodeBase64(DecodeBase64(HELLO).substr(0, 17))},
        {"wrong checksum", WithBytes(21, "x")},
    };
    for (const auto& [what, text] : cases) EXPECT_THROW(DecompressData(text), std::runtime_error) << what;
}

}  // namespace
}  // namespace gb
