/*
 * Checks what outlives a server: a write it has acknowledged before being killed, and social
 * records across an orderly restart. The first test runs the real server program on the fixture's
 * data folder and then reopens that folder with the fixture's own server. The last one covers
 * starts that must fail with a readable reason.
 */
#include <csignal>

#include <fmt/format.h>

#include "localserver/core/Database.h"
#include "support/ServerTest.h"

namespace gb {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using Durability = ServerTest;

TEST_F(Durability, AnAcknowledgedWriteSurvivesAKilledServer) {
    server->Stop();
    // The shell prints its process id and exec then puts the server in its place under the same
    // id, so the number read below is the server's. Port 0 lets the system choose a free port.
    const std::string command = fmt::format("echo $$; exec '{}' --listen 127.0.0.1:0 --data-dir '{}' --seed-dir '{}'",
                                            GEARBOUT_SERVER_PROGRAM, folder.Path().string(), GEARBOUT_SEED_FOLDER);
    Session ann;
    {
        // Must be declared before the killer. Locals are destroyed in reverse, so the process is
        // killed first; otherwise pclose would wait for a server that keeps running.
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        pid_t process = 0;
        char firstLetter = 0;
        // After the id, the blank and %c wait for the first character the server itself prints.
        ASSERT_EQ(fscanf(output.get(), "%d %c", &process, &firstLetter), 2);
        // A shared_ptr runs its deleter even for a null pointer, so the kill also happens when the
        // block is left early. SIGKILL cannot be caught, which rules out any last-minute saving.
        const std::shared_ptr<void> killer(nullptr, [process](void*) { kill(process, SIGKILL); });

        // The settings file in the data folder tells which port was chosen.
        const SettingValues settings = ReadSettingsFile(folder.Path() / "client.conf");
        const ServerClient remote({settings.at("localNakamaProtocol"), settings.at("localNakamaHost"),
                                   std::stoi(settings.at("localNakamaProductionPort"))},
                                  settings.at("localNakamaSocketKey"), PATIENCE);
        ann = Await(remote.AuthenticateDevice("ann"));
        Await(remote.WriteStorageObjects(ann, {{"cloudSave", "cloudSaveData", R"({"data":"last words"})"}}));
    }
    server->Start();
    const auto objects = Await(client.ReadStorageObjects(Await(client.AuthenticateDevice("ann")),
                                                         {{"cloudSave", "cloudSaveData", ann.userId}}));
    EXPECT_THAT(objects, ElementsAre(Field(&api::StorageObject::value, HasSubstr("last words"))));
    // The permissions must be exactly read and write for the owner, with nothing for group or
    // others.
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
}

TEST_F(Durability, TheSocialRecordsOutliveARestart) {
    TestPlayer ann = Player("ann");
    TestPlayer bob = Player("bob");
    Await(client.LinkSocial(ann.session, AccessToken("a"), false));
    Await(client.AddFriends(bob.session, {ann.id}, {}));
    const std::string club = CreateClub(ann, "Cogs");
    const std::string channel = Await(ann.socket.JoinChat(club, api::ChannelType::Club)).id;
    Await(Say(ann, channel, "hello"));
    const std::string tournament = ann.Rpc("join_tournament")["tournamentId"];
    ann.Rpc("post_tournament", {{"tournamentId", tournament}, {"score", 5}});

    Restart();
    // The link is checked by signing in again; the calls after it reuse the session from before
    // the restart.
    EXPECT_EQ(Await(client.AuthenticateSocial(AccessToken("a"), false)).userId, ann.id);
    EXPECT_THAT(Await(client.ListFriends(ann.session, 30)), SizeIs(1));
    EXPECT_EQ(Await(client.ListUserClubs(ann.session, ann.id, 1)).at(0).club.name, "Cogs");
    EXPECT_THAT(Await(client.ListChannelMessages(ann.session, channel, 5)).messages, SizeIs(1));
    EXPECT_EQ(Await(client.ListLeaderboardRecords(ann.session, tournament, {}, 5)).records.at(0).score, 5);
    Advance(DAY);
    // The friend request's -2 dates from before the restart and is still listed, ahead of the
    // notice with code 2.
    EXPECT_THAT(Await(client.ListNotifications(ann.session, 100)).notifications,
                ElementsAre(Field(&api::Notification::code, -2), Field(&api::Notification::code, 2)));
}

TEST_F(Durability, ATakenPortOrANewerDatabaseStopsTheStartWithAReason) {
    server::ServerOptions options = Options();
    // The fixture's server holds this port, so a second one cannot bind it.
    options.port = server->Port();
    EXPECT_THAT([&] { server::LocalServer(options).Start(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));

    // SQLite keeps user_version in the database file for the application's use. The temporary
    // connection closes at the end of this statement, before the restart opens the file.
    server::Database(folder.Path() / "server.db").RunScript("PRAGMA user_version = 999");
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("newer version")));
}

}  // namespace
}  // namespace gb
