/*
 * Runs the bundle check screen against a file server and reads its verdict. The fixture boots the
 * game and opens the screen; Check then serves an asset list that names one bundle, starts the
 * check and waits for the result.
 */
#include "app/ShellTest.h"
#include "app/bundles/AssetUtil.h"
#include "app/screens/ValidateBundleView.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "support/FileServer.h"

namespace gb {
namespace {

struct BundleCheck : ShellTest {
    BundleCheck() {
        // The address must be in the settings before the game boots.
        test.host.settings.game.assetServerUrl = server.Url();
        Boot();
        Ui().ChangeState(GameState::ValidateBundle);
        WaitFor(GameState::ValidateBundle);
        server.Serve("db.manifest", "text");
    }

    /// Returns the verdict.
    std::string Check(const std::string& bundleName) {
        const Json asset{{"assetName", bundleName}, {"manifestName", "db.manifest"}};
        server.Serve("gearbout/android/dev/1.10.5/bundle/1.10.5.0.1/default/onlineAssets.txt",
                     DumpJson({{"url", server.Url()}, {"assets", Json::array({asset})}}));
        // The result of an earlier check is still open and is closed first, so that one test can
        // check several times.
        if (Player::Find("closeResultButton")) player.Tap("closeResultButton");
        player.Tap("checkButton");
        const auto* view = Player::Find<ValidateBundleView>();
        // The text is read after the downloading flag has dropped, since until then it need not be
        // the verdict.
        test.WaitFor("the check", [&] { return !view->downloading; });
        return view->progressText->text;
    }

    FileServer server;
};

TEST_F(BundleCheck, OnlyBundlesThatArrivedAndLoadedAreValid) {
    server.Serve("db", Resources::FindText("Bundle/default/db").value());
    EXPECT_EQ(Check("db"), "All Bundle Valid!");
    server.Serve("db", "no zip");
    EXPECT_EQ(Check("db"), "Invalid assets! see it on log");
    // A bundle that never arrives gets the same verdict as one that arrives but does not load, and
    // the connection popup as well.
    EXPECT_EQ(Check("missing"), "Invalid assets! see it on log");
    WaitFor(PopupState::NoInternet);

    // The last file served for db was no bundle, yet the next start must still become ready.
    test.QuitGame();
    Boot();
}

TEST_F(BundleCheck, ManifestThatLeadsOutOfTheFolderIsRefusedBeforeAnythingIsDeleted) {
    Check("../preferences.db");
    EXPECT_TRUE(IsAlertShown());
    // The bundle is still on disk, so the name was refused before the old files were cleared.
    EXPECT_TRUE(AssetUtil::FileExists(AssetUtil::GetBundlePath("db")));
}

}  // namespace
}  // namespace gb
