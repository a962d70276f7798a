/*
 * Checks that the preferences file survives what can happen to it: awkward text, a process killed
 * while flushing, a write that fails and damaged bytes. Each test writes through one store and
 * judges the result through a second one opened on the same file, so only what reached the disk
 * counts. Changes become lasting at Flush, and a store that goes away without it leaves them out.
 */
#include "engine/assets/Preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {
namespace fs = std::filesystem;

// The folder has to be declared before the file, since members are initialised in order and the
// path is built from the folder.
struct PreferencesFile : testing::Test {
    TemporaryFolder folder;
    fs::path file = folder.Path() / "preferences";
};

TEST_F(PreferencesFile, KeepsWhatWasFlushedForItsOwnerAlone) {
    // The length is given because the text holds a zero byte, which would otherwise end it after
    // the first letter.
    const std::string awkward("a\0'; DROP TABLE preferences; --", 31);
    {
        Preferences store(file);
        store.SetString(awkward, awkward);
        store.SetInt("number", -7);
        store.SetString("gone", "soon");
        store.Flush();
        // The key is already in the file by now, so the second flush has to erase it there and not
        // just forget a pending change.
        store.Remove("gone");
        store.Flush();
        store.SetInt("unflushed", 1);
    }
    // As a copy put back by hand might be.
    fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    const Preferences store(file);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetInt("number"), -7);
    EXPECT_FALSE(store.Contains("gone") || store.Contains("unflushed"));
    // The read rights added above must be gone again once the store has been opened.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Writes round after round until killed, and reports a round through the pipe only after its Flush
// has returned. The round number also ends the large string, so a file mixing two flushes would
// show two different numbers.
[[noreturn]] void FlushForEver(const fs::path& file, int acknowledgements) {
    Preferences store(file);
    for (int round = store.GetInt("round") + 1;; ++round) {
        store.SetString("large", std::string(200'000, 'x') + std::to_string(round));
        store.SetInt("round", round);
        store.Flush();
        // Leaving by _exit keeps the forked child from running the exit handlers and destructors
        // it inherited from the test process.
        if (write(acknowledgements, &round, sizeof round) < 0) _exit(1);
    }
}

TEST_F(PreferencesFile, ProcessKilledInMidFlushLeavesAWholeFlush) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        if (writer == 0) FlushForEver(file, ends[1]);
        // With the parent's copy of the writing end closed, the reads below return 0 once the
        // child is dead; left open, the draining loop would wait for ever.
        close(ends[1]);
        int acknowledged = 0;
        // Waits for the first finished flush, so that there is a file to open even when the kill
        // follows at once.
        ASSERT_GT(read(ends[0], &acknowledged, sizeof acknowledged), 0);
        // The delay grows from 0 to 3230 microseconds, so the kills land at different moments of a
        // flush.
        usleep(attempt * 170);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) continue;
        close(ends[0]);

        const Preferences store(file);
        // The file may be ahead of the last report, as the kill can fall between a finished flush
        // and its write to the pipe, but it must not be behind.
        EXPECT_GE(store.GetInt("round"), acknowledged);
        EXPECT_EQ(store.GetString("large").substr(200'000), std::to_string(store.GetInt("round")));
    }
}

TEST_F(PreferencesFile, FailedFlushIsReportedAndMadeUpForByTheNext) {
    {
        Preferences store(file);
        store.SetString("large", std::string(200'000, 'x'));
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit fullDisk{50'000, usual.rlim_max};
        // Going over the size limit raises SIGXFSZ, which would end the process by default;
        // ignored, it lets the write fail with an error instead.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        EXPECT_THROW(store.Flush(), std::runtime_error);
        setrlimit(RLIMIT_FSIZE, &usual);
        // Nothing is set again after the failure, so the string gets into the file only if the
        // failed flush kept it pending.
        store.Flush();
    }
    EXPECT_EQ(Preferences(file).GetString("large").size(), 200'000u);
}

// Also where only a write would reach the damage: a player would play on with nothing saved.
TEST_F(PreferencesFile, DamagedFileIsRefusedAtOnceAndLeftAlone) {
    {
        Preferences store(file);
        for (int key = 0; key < 300; ++key) store.SetString("key" + std::to_string(key), std::string(100, 'v'));
        store.Flush();
    }
    const std::string whole = ReadFile(file);
    constexpr size_t PAGE = 4096;
    constexpr size_t HEADER = 100;
    ASSERT_GT(whole.size() / PAGE, 3u);
    std::vector<std::pair<std::string, std::string>> damages{
        {"rubbish", std::string(5000, '?')},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"no header", std::string(HEADER, '\0') + whole.substr(HEADER)}};
    for (size_t page = 0; page < whole.size() / PAGE; ++page) {
        std::string damaged = whole;
        // Half of each page is overwritten. On the first page the damage starts after the header,
        // so the file still looks right at its very start.
        std::fill_n(damaged.begin() + static_cast<ptrdiff_t>(page * PAGE + (page == 0 ? HEADER : 0)), PAGE / 2, 'Z');
        damages.emplace_back("page " + std::to_string(page) + " scrambled", std::move(damaged));
    }
    for (const auto& [what, bytes] : damages) {
        WriteFile(file, bytes);
        // The braces are needed: as a statement, Preferences(file) would declare a variable called
        // file.
        EXPECT_THROW(Preferences{file}, Preferences::Damaged) << what;
        EXPECT_EQ(ReadFile(file), bytes) << what;
    }
}

}  // namespace
}  // namespace gb
