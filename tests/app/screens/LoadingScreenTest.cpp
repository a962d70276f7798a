/*
 * Runs the loading screen inside the booted game, once against a file server and once against a
 * disk that will not take the copy. The first test serves a list of assets and compares the files
 * and the stored checksum list with what should have been fetched. The second leaves the screen
 * and enters it again to show that a failed copy is repeated.
 */
#include "app/ShellTest.h"
#include "app/bundles/AssetUtil.h"
#include "app/screens/LoadingScreenView.h"
#include "engine/core/RecordJson.h"
#include "playtest/scenarios/Services.h"
#include "support/FileServer.h"

namespace gb {

namespace {

using LoadingScreen = ShellTest;

TEST_F(LoadingScreen, FetchesOnlyWhatIsStaleOrWantedAndRemembersWhatArrived) {
    FileServer server;
    // Set before Boot, so the game starts with this server in its settings.
    test.host.settings.game.assetServerUrl = server.Url();
    Boot();
    Ui().ChangeState(GameState::LoadingScreen, {false});
    WaitFor(GameState::LoadingScreen);
    LoadingScreenView& screen = *Ui().CurrentScreen<LoadingScreenView>();

    // Four cases: db carries the checksum the game already has, hats is new, lost has no file on
    // the server, and later is not wanted yet.
    const HeaderData header{.assets = {{"db", "db.manifest", screen.currentBundleCRC.GetCRCData("db")->crc, 4, 1, true},
                                       {"hats", "hats.manifest", "v2", 4, 1, true},
                                       {"lost", "lost.manifest", "v1", 4, 1, true},
                                       {"later", "later.manifest", "v1", 4, 1, false}},
                            .url = server.Url()};
    // The server takes names without its own address, so that part is cut off the front.
    const std::string folder = Parameter::S3BundlePath().substr(server.Url().size());
    server.Serve(folder + screen.currentBundleCRC.bundleVersion + "/default/onlineAssets.txt", ToJson(header));
    for (const char* file : {"db", "hats", "later"}) server.Serve(file, "data");
    server.Serve("hats.manifest", "m");

    screen.DownloadBasedOnAssetTarget("default");
    // The failed download of lost brings up this popup, which also tells the test that the
    // fetching has come to an end.
    WaitFor(PopupState::NoInternet);
    EXPECT_EQ(AssetUtil::FileReadText(AssetUtil::GetBundlePath("hats")), "data");
    // The server would have answered for db as well, so a needless fetch would show in the file.
    EXPECT_NE(AssetUtil::FileReadText(AssetUtil::GetBundlePath("db")), "data");
    EXPECT_NE(screen.GetPendingDataToDownload("later"), nullptr);
    auto stored = FromJson<BundleCRCList>(Stored().GetString(Parameter::BUNDLE_CRC_KEY));
    ASSERT_NE(stored.GetCRCData("hats"), nullptr);
    EXPECT_EQ(stored.GetCRCData("hats")->crc, "v2");
    // The list names bundles that arrived: not the manifest file, not the failed one, not the one
    // still pending.
    for (const char* absent : {"hats.manifest", "lost", "later"}) EXPECT_EQ(stored.GetCRCData(absent), nullptr);
}

TEST_F(LoadingScreen, ACopyThatTheDiskRefusesIsSaidAndTriedAgain) {
    Boot();
    const std::filesystem::path blocked = AssetUtil::GetBundlePath("db");
    std::filesystem::remove(blocked);
    // A folder with content at the path of the bundle makes the copy fail.
    std::filesystem::create_directories(blocked / "in the way");
    test.ExpectError("could not be copied");
    Ui().ChangeState(GameState::LoadingScreen, {true});
    test.WaitFor("an alert", [&] { return IsAlertShown(); });
    EXPECT_THAT(ReadAlert(test, player), testing::HasSubstr("Is the disk full?"));

    std::filesystem::remove_all(blocked);
    // The screen copies when it is entered, so the test has to leave it before it can try again.
    Ui().ChangeState(GameState::LevelMenu);
    WaitFor(GameState::LevelMenu);
    Ui().ChangeState(GameState::LoadingScreen, {true});
    test.WaitFor("the copy", [&] { return !AssetUtil::IsBuiltInBundleBroken(); });
    EXPECT_FALSE(IsAlertShown());
}

}  // namespace

}  // namespace gb
