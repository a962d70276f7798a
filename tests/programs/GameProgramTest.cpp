/*
 * Starts the built game as a process of its own and judges it by its exit code, its printed text
 * and the files it leaves. RunningGame holds the process from its start until Outcome or the
 * destructor ends it, and the tests give their games temporary folders to work in.
 */
#include <sys/wait.h>

#include <csignal>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "engine/assets/Preferences.h"
#include "engine/core/Files.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {

using namespace testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* NO_DISPLAY = "";
constexpr const char* OFFSCREEN = "SDL_VIDEODRIVER=offscreen";

/// The real program, with no sound, in a country that is not asked for consent.
class RunningGame {
public:
    // The shell prints its process id and then turns into env, which turns into the game, all
    // under that same id, so signals reach the game directly. --default-signal undoes ignored
    // signals inherited from the test's caller, and 2>&1 brings error messages into the pipe.
    RunningGame(const fs::path& dataFolder, const std::string& environment) {
        const std::string command = fmt::format(
            "echo $$; exec env --default-signal -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
            "XDG_RUNTIME_DIR=/nowhere LC_ALL=en_US.UTF-8 ALSOFT_DRIVERS=null {} '{}' --size 90x160 --data-dir '{}' "
            "2>&1",
            environment, (ProgramFolder() / "gearbout").string(), dataFolder.string());
        pipe = popen(command.c_str(), "r");
        // Takes the id and the line break after it, leaving only the game's own words for Outcome.
        if (fscanf(pipe, "%d%*c", &process) != 1) throw std::runtime_error("the shell did not start");
    }

    // Does nothing after Outcome, when the id may already belong to another process. Otherwise the
    // kill comes first, as pclose waits for the end.
    ~RunningGame() {
        if (!pipe) return;
        Signal(SIGKILL);
        pclose(pipe);
    }

    void Signal(int signal) const { kill(process, signal); }

    /// Waits for its end. The exit code is -1 when a signal killed it.
    std::pair<int, std::string> Outcome() {
        std::string printed;
        // Reads up to the end before closing, so the game cannot get stuck on a full pipe.
        for (int letter; (letter = fgetc(pipe)) != EOF;) printed += static_cast<char>(letter);
        // Clearing the member keeps the destructor from closing the pipe again.
        const int status = pclose(std::exchange(pipe, nullptr));
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, printed};
    }

private:
    FILE* pipe = nullptr;
    pid_t process = 0;
};

bool Appears(const fs::path& path) {
    // Starting and loading can be slow, so the limit is generous; a path that appears earlier ends
    // the wait within about 20 ms.
    const auto deadline = std::chrono::steady_clock::now() + 3min;
    while (!fs::exists(path) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
    return fs::exists(path);
}

auto IsRefusal(const std::string& reason) {
    return Pair(1, HasSubstr("gearbout: " + reason));
}

TEST(GameProgram, SaysWhyItCannotStart) {
    const TemporaryFolder folder;
    EXPECT_THAT(RunningGame(folder.Path(), NO_DISPLAY).Outcome(), IsRefusal("there is no display"));
    // Here a display exists, but the path to its EGL driver leads nowhere, so the start fails one
    // stage later.
    EXPECT_THAT(RunningGame(folder.Path(), OFFSCREEN + std::string(" SDL_VIDEO_EGL_DRIVER=/nowhere")).Outcome(),
                IsRefusal("the graphics driver offers no OpenGL ES 3.0"));
    // Permissions would not stop root; a file in the way stops anybody.
    WriteFile(folder.Path() / "file", "");
    EXPECT_THAT(RunningGame(folder.Path() / "file/data", OFFSCREEN).Outcome(),
                IsRefusal("cannot write to the data folder"));
}

TEST(GameProgram, RefusesADamagedPreferencesFileAndLeavesItAsItWas) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "preferences.db";
    const std::string damaged(5000, 'Z');
    WriteFile(file, damaged);
    const auto [code, printed] = RunningGame(folder.Path(), OFFSCREEN).Outcome();
    EXPECT_THAT(printed, HasSubstr("preferences.db is damaged"));
    EXPECT_THAT(printed, HasSubstr("Nothing was changed: put back a copy of it, or move it away to start afresh."));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(ReadFile(file), damaged);
}

TEST(GameProgram, KeepsItsFolderToItselfAndSavesWhenToldToEnd) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const TemporaryFolder folder;
        RunningGame game(folder.Path(), OFFSCREEN);
        // By then the first game has taken hold of the folder, and only then is a second one sure
        // to be refused.
        ASSERT_TRUE(Appears(folder.Path() / "Bundle")) << "the loading screen was never reached";
        EXPECT_THAT(RunningGame(folder.Path(), OFFSCREEN).Outcome(), IsRefusal("another Gearbout is already running"));

        game.Signal(signal);
        // Exit code 0 means the game ended by itself; a signal that simply killed it would give
        // -1.
        EXPECT_THAT(game.Outcome(), Pair(0, _));
        // Opened after the game has ended, so the two do not compete for the file.
        EXPECT_TRUE(Preferences(folder.Path() / "preferences.db").Contains("userData"));
    }
}

}  // namespace
}  // namespace gb
