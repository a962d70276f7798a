/*
 * Checks how a settings file becomes settings, or an error that helps to find the mistake. The
 * tests write their text to a game.conf in a temporary folder and read it back through
 * HostSettings::Read.
 */
#include "programs/host/HostSettings.h"

#include <regex>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/RecordJson.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {

using namespace testing;

struct SettingsFile : Test {
    HostSettings Read(const std::string& text) {
        WriteFile(folder.Path() / "game.conf", text);
        return HostSettings::Read(folder.Path() / "game.conf");
    }

    TemporaryFolder folder;
};

TEST_F(SettingsFile, ValuesReachTheGameAndTheDesktop) {
    // One text covers the forms a line can take: a comment, Windows line ends, spaces around name
    // and value, an empty line, and a last line without a line break. Only the first equals sign
    // separates, so the key becomes "a=b".
    const HostSettings settings =
        Read("# mine\r\n localNakamaHost = example.org \r\nlocalNakamaSocketKey=a=b\n\nhouseAdsAvailable = false");
    EXPECT_EQ(settings.game.localNakamaHost, "example.org");
    EXPECT_EQ(settings.game.localNakamaSocketKey, "a=b");
    EXPECT_FALSE(settings.desktop.houseAdsAvailable);
    EXPECT_TRUE(settings.NamesServer());
    EXPECT_FALSE(settings.IsServerOnThisMachine());
}

TEST_F(SettingsFile, AMistakeIsNamedWithItsFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"localNakamaHots = example.org", "no setting called localNakamaHots"},
        {"localNakamaProductionPort = 12k", "localNakamaProductionPort"},
        {"cloudSaveDataVersion = 99999999999", "cloudSaveDataVersion"},
        {"remindersStartGame = yes", "remindersStartGame"},
        {"# first\nheroicServer", "game.conf:2"},
    };
    for (const auto& [text, named] : cases) {
        EXPECT_THAT([&] { Read(text); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("game.conf"), HasSubstr(named))));
    }
    // A folder is tried too, as opening one can succeed where reading it fails.
    for (const auto& unreadable : {folder.Path() / "missing.conf", folder.Path()}) {
        EXPECT_THAT([&] { HostSettings::Read(unreadable); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(unreadable.string())));
    }
}

TEST_F(SettingsFile, TheExampleShowsRealSettingsAtTheirDefaults) {
    const std::string example = ReadFile(GEARBOUT_SOURCE_FOLDER "/docs/settings.example.conf");
    // Uncomments "#name = value" but leaves "# some words" alone, as the mark must stand right
    // before a word.
    const std::string uncommented = std::regex_replace(example, std::regex("\n#(\\w)"), "\n$1");
    // Had nothing been uncommented, the comparisons below would pass without testing a single
    // setting.
    ASSERT_NE(uncommented, example);
    const HostSettings settings = Read(uncommented);
    EXPECT_EQ(ToJson(settings.game), ToJson(AppConfigData()));
    EXPECT_EQ(ToJson(settings.desktop), ToJson(DesktopSettings()));
}

}  // namespace
}  // namespace gb
