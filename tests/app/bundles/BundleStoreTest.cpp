/*
 * Follows a bundle from the server to memory: the download into a file, the reading of the
 * manifest, and the loading of the bundle. The file server gives whole, cut and absent answers,
 * and Settle lets the transfers finish before anything is checked. Failures have to show as a
 * status, a false or an exception, and a failed download must leave the earlier file as it was.
 */
#include "app/bundles/AssetBundleManager.h"
#include "app/bundles/AssetUtil.h"
#include "app/bundles/DownloadManager.h"
#include "support/DeviceTest.h"
#include "support/FileServer.h"

namespace gb {
namespace {

struct BundleStore : DeviceTest {
    BundleStore() { AssetUtil::CreateDirectory(AssetUtil::GetBundlePath()); }

    FileServer server;
    DownloadManager downloads;
    AssetBundleManager bundles;
};

TEST_F(BundleStore, OnlyAWholeDownloadReplacesTheFile) {
    server.Serve("whole", "new");
    server.Serve("cut", "ne", 1);
    const std::string path = AssetUtil::GetBundlePath("pack");
    for (const auto& [name, status, kept] :
         {std::tuple("missing", DownloadStatus::ERROR, "old"), std::tuple("cut", DownloadStatus::ERROR, "old"),
          std::tuple("whole", DownloadStatus::FINISHED, "new")}) {
        // Each case starts from the old content, so finding it afterwards proves that the failed
        // download never touched the file.
        WriteFile(path, "old");
        const auto handle = std::make_shared<DownloadHandles>(name, server.Url() + name, path);
        int completions = 0;
        int64_t received = 0;
        DownloadManager::WhenAll({downloads.DownloadFile(
            handle, [&](const DownloadRef&, int64_t got, int64_t) { received = got; },
            [&](const DownloadRef&) { ++completions; })});
        Settle();
        EXPECT_EQ(handle->status, status) << name;
        EXPECT_EQ(ReadFile(path), kept) << name;
        // Completion is reported once for a failure too, so whoever waits for it is not left
        // hanging.
        EXPECT_EQ(completions, 1) << name;
        // The whole file, "new", is three bytes long, so a count of three must go together with
        // success.
        EXPECT_EQ(received == 3, status == DownloadStatus::FINISHED) << name;
        // An update after the end must leave no handle in the active list.
        downloads.Update(0);
        EXPECT_TRUE(downloads.activeHandles.empty());
    }
}

TEST_F(BundleStore, TextDownloadReportsEveryFailureAsFalse) {
    server.Serve("text", "hello");
    const auto fetch = [&](std::string url) {
        const auto task = downloads.DownloadString(std::make_shared<DownloadHandles>("", std::move(url)));
        Settle();
        return std::pair(task.Result().status, task.Result().data);
    };
    EXPECT_EQ(fetch(server.Url() + "text"), std::pair(true, std::string("hello")));
    // An absent file, a local file address and an empty address must all look alike to the caller:
    // false, with no text.
    for (const std::string& url : {server.Url() + "missing", std::string("file:///etc/passwd"), std::string()}) {
        EXPECT_EQ(fetch(url), std::pair(false, std::string())) << url;
    }
}

TEST_F(BundleStore, ManifestNameCannotLeadOutOfTheFolder) {
    // The last two names hold JSON escapes, which become a backslash and a zero character when
    // parsed. The name must therefore be checked after decoding, not in the raw text.
    for (const char* name : {"../preferences.db", "/etc/x", "..", "", "a\\\\b", "a\\u0000"}) {
        const std::string manifest = fmt::format(R"({{"assets":[{{"assetName":"ok","manifestName":"{}"}}]}})", name);
        EXPECT_THROW(HeaderData::Parse(manifest), std::runtime_error) << name;
    }
}

TEST_F(BundleStore, DamagedBuiltInBundleIsRefusedAndNoticed) {
    const std::string path = AssetUtil::GetBundlePath("db");
    std::string damaged = Resources::FindText("Bundle/default/db").value();
    // One flipped bit keeps the length, so comparing sizes would not notice the damage.
    damaged[damaged.size() / 2] ^= 1;
    WriteFile(path, damaged);
    EXPECT_FALSE(bundles.LoadBundle("db", path));
    EXPECT_TRUE(AssetUtil::IsBuiltInBundleBroken());

    WriteFile(path, Resources::FindText("Bundle/default/db").value());
    EXPECT_FALSE(AssetUtil::IsBuiltInBundleBroken());
    EXPECT_TRUE(bundles.LoadBundle("db", path));
    // Loading a bundle that is already loaded answers false, and its texts stay available.
    EXPECT_FALSE(bundles.LoadBundle("db", path));
    EXPECT_THAT(bundles.GetText("db", "db").value(), testing::HasSubstr("partsDbs"));
    EXPECT_TRUE(bundles.UnloadBundle("db", true));
    EXPECT_FALSE(bundles.GetText("db", "db"));
}

}  // namespace
}  // namespace gb
