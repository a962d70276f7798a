/*
 * Checks who may read and write stored records, how seed files become records without an owner,
 * and what the HTTP key and the console may do. Records are written through one route and read
 * back through another, often as a different player. Several checks look for a record's absence,
 * because reads leave out what the caller may not see instead of failing.
 */
#include <fstream>

#include "protocol/Base64.h"
#include "support/ServerTest.h"

namespace gb {
namespace {

using namespace testing;
using api::ReadPermission;
using api::StorageObject;
using Storage = ServerTest;

auto Key(const char* key) {
    return Field(&StorageObject::key, key);
}

TEST_F(Storage, PermissionsDecideWhoReadsAndWrites) {
    const Session ann = Await(client.AuthenticateDevice("ann"));
    const Session bob = Await(client.AuthenticateDevice("bob"));
    Await(
        client.WriteStorageObjects(ann, {{"c", "hidden", "{}", ReadPermission::Server},
                                         {"c", "own", "{}", ReadPermission::Owner},
                                         {"c", "public", "{}", ReadPermission::Public, api::WritePermission::Server}}));
    // The hidden record and the one that does not exist look the same to a reader: both are
    // missing from the answer.
    const std::vector<api::StorageId> ids = {
        {"c", "hidden", ann.userId}, {"c", "own", ann.userId}, {"c", "public", ann.userId}, {"c", "none", ann.userId}};
    EXPECT_THAT(Await(client.ReadStorageObjects(ann, ids)), ElementsAre(Key("own"), Key("public")));
    EXPECT_THAT(Await(client.ReadStorageObjects(bob, ids)), ElementsAre(Key("public")));
    EXPECT_THAT(Await(client.ListStorageObjects(bob, "c", ann.userId, 30)).objects, ElementsAre(Key("public")));

    // Bob names ann as the owner, yet her record must keep its value, as the listing below
    // confirms.
    Await(client.WriteStorageObjects(
        bob, {{.collection = "c", .key = "own", .value = R"({"by":"bob"})", .userId = ann.userId}}));
    // The first write alone would be allowed. The second is refused, and "own" still reads "{}"
    // afterwards, so a batch is stored as a whole or not at all.
    EXPECT_EQ(StatusOf(client.WriteStorageObjects(ann, {{"c", "own", R"({"n":2})"}, {"c", "public", "{}"}})), 403);
    // A page of one makes the cursor necessary. The hidden record takes up no place in either
    // page.
    const api::StorageList page = Await(client.ListStorageObjects(ann, "c", ann.userId, 1));
    EXPECT_THAT(page.objects, ElementsAre(AllOf(Key("own"), Field(&StorageObject::value, "{}"))));
    EXPECT_THAT(Await(client.ListStorageObjects(ann, "c", ann.userId, 1, page.cursor)).objects,
                ElementsAre(Key("public")));
}

TEST_F(Storage, SeedsAreTheOnlyOwnerlessRecordsAndAreReplacedAtEachStart) {
    const TemporaryFolder seeds;
    server::ServerOptions options = Options();
    options.seedFolder = seeds.Path();
    // The file's name without its extension becomes the key. The temporary stream closes at the
    // end of the statement, so the text is on disk before the launch.
    std::ofstream(seeds.Path() / "onlineConfig.json") << R"({ "configId": 7 })";
    Launch(options);

    const Session ann = Await(client.AuthenticateDevice("ann"));
    // The compiler joins the two literals, so the macro has to be a string literal.
    const std::string collection = "config_" GEARBOUT_VERSION;
    // Written by a player, this belongs to ann even though it is public, so the listing without an
    // owner does not show it.
    Await(client.WriteStorageObjects(ann, {{collection, "forged", "{}", ReadPermission::Public}}));
    EXPECT_THAT(Await(client.ListStorageObjects(ann, collection, "", 30)).objects,
                ElementsAre(AllOf(Key("onlineConfig"), Field(&StorageObject::value, R"({"configId":7})"))));
    // The new folder has no such seed, so a record left by a start with other seeds must be gone.
    EXPECT_THAT(Await(client.ReadStorageObjects(ann, {{"tournaments", "config"}})), IsEmpty());

    // One unreadable seed stops the whole start, and the error names the file.
    std::ofstream(seeds.Path() / "broken.json") << "{";
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("broken.json")));
}

TEST_F(Storage, TheHttpKeyWritesOnlyQaSavesAndTheConsoleListsThem) {
    // The one user id for which the uploads below succeed.
    const std::string qa = "51410000-0000-0000-0000-000000000000";
    const auto upload = [&](const std::string& key, const std::string& collection, const std::string& user) {
        const Json body = {
            {"collection", collection}, {"key", "1.0.0 boss"}, {"val", R"({"data":"x"})"}, {"userID", user}};
        // With unwrap the body is sent as plain JSON instead of JSON wrapped in a string.
        const std::string url =
            client.Address().Url() + "/v2/rpc/update_online_storage?http_key=" + key + "&unwrap=true";
        return Await(SendHttp({"POST", url, {}, DumpJson(body), PATIENCE})).status;
    };
    // The port is a parameter so that the same request can be tried on the player port as well.
    const auto list = [&](int port, const std::string& credential) {
        const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/v2/console/storage?user_id=" + qa;
        return Await(SendHttp({"GET", url, {{"Authorization", "Basic " + EncodeBase64(credential)}}, "", PATIENCE}));
    };
    const std::string key = Setting("localNakamaHttpKey");
    // Each refused upload has one thing wrong: the key, the collection or the user. A wrong key
    // gives 401, the others 403.
    EXPECT_EQ(upload("wrong", "QAUserData", qa), 401);
    EXPECT_EQ(upload(key, "cloudSave", qa), 403);
    EXPECT_EQ(upload(key, "QAUserData", Player("ann").id), 403);
    EXPECT_EQ(upload(key, "QAUserData", qa), 200);

    const std::string credential = Setting("localNakamaConsoleAuth");
    EXPECT_EQ(list(server->ConsolePort(), "admin:wrong").status, 401);
    // Even with the right credential, the player port must not serve the console's listing.
    EXPECT_FALSE(list(server->Port(), credential).Ok());
    // The exact update time can be expected because the server takes it from the test's clock.
    const Json expected = {{"collection", "QAUserData"},
                           {"key", "1.0.0 boss"},
                           {"user_id", qa},
                           {"value", R"({"data":"x"})"},
                           {"update_time", "2027-01-15T08:00:00Z"}};
    EXPECT_EQ(ParseJson(list(server->ConsolePort(), credential).body)["objects"], Json::array({expected}));
}

}  // namespace
}  // namespace gb
