/*
 * Writes a small parts database and checks that FittedPartRules names the file and line of a value
 * of the wrong kind, and reads the database once it is right.
 */
#include "content/parts/PartRules.h"

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {

using namespace testing;

TEST(PartRules, ADatabaseValueOfTheWrongKindStopsTheBuildAtItsLine) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "Bundle/db/db.json";
    const BuildFolders folders{.content = folder.Path()};
    WriteFile(file,
              "{\"partsDbs\": [\n  {\"partsId\": \"S01\", \"partsName\": \"Saw\", \"placement\": 2},\n"
              "  {\"partsId\": \"S02\", \"health\": \"lots\"}\n]}");
    EXPECT_THAT([&] { FittedPartRules(folders); },
                ThrowsMessage<std::runtime_error>(EndsWith("db.json:3: health should be a number")));

    // The same path is written again, so the second call has to read the file afresh.
    WriteFile(file, "{\"partsDbs\": [\n  {\"partsId\": \"S01\", \"partsName\": \"Saw\", \"placement\": 2}\n]}");
    EXPECT_EQ(FittedPartRules(folders).size(), 1u);
}

}  // namespace
}  // namespace gb
