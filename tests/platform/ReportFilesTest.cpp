/*
 * Checks two files kept for diagnosis: a log whose older lines move to a second file when it would
 * outgrow its limit, and a report written while the process dies.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "platform/desktop/tracking/CrashFiles.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {

TEST(BoundedFile, KeepsTheLatestLinesWholeAcrossRuns) {
    const TemporaryFolder folder;
    // A new object for each line has only the files to go by. "three" and "four" fill the 11 bytes
    // exactly, so "five" moves both to the old file, replacing what was there.
    for (const char* line : {"one\n", "two\n", "three\n", "four\n", "five\n", "six\n"})
        BoundedFile(folder.Path() / "log", 11).Append(line);
    EXPECT_EQ(ReadFile(folder.Path() / "log.old"), "three\nfour\n");
    EXPECT_EQ(ReadFile(folder.Path() / "log"), "five\nsix\n");
}

TEST(CrashFilesDeathTest, ARealCrashLeavesAReportOnlyWhileCollecting) {
    const TemporaryFolder folder;
    const std::filesystem::path report = folder.Path() / "crash.log";
    const auto crash = [&](bool collects) {
        CrashFiles crashes(folder.Path());
        crashes.SetCollectionEnabled(true);
        crashes.SetUserId("somebody");
        // Collection is on at first in both cases, so the false one tests switching it off again.
        // It also runs first, before a report can exist.
        crashes.SetCollectionEnabled(collects);
        std::abort();
    };
    EXPECT_EXIT(crash(false), testing::KilledBySignal(SIGABRT), "");
    EXPECT_FALSE(exists(report));
    EXPECT_EXIT(crash(true), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(ReadFile(report), testing::HasSubstr("somebody\nSIGABRT\n"));
    EXPECT_THAT(ReadFile(report), testing::HasSubstr("[0x"));
    EXPECT_EQ(status(report).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace gb
