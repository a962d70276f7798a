/*
 * Imitates a social network whose accounts, requests and posts live in one directory file. Where
 * the player has a say, a dialog comes first and the file is changed only after a choice;
 * cancelling changes nothing. Read and Change load the directory afresh for each operation and
 * turn exceptions into an answer with an error, so callers check the answer. The login is kept
 * apart in a file of its own, which Initialize loads and SetLogin writes. Access tokens are signed
 * from that login on request.
 */
#include "platform/desktop/social/DesktopSocialNetwork.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "platform/desktop/JsonFile.h"
#include "platform/desktop/social/SocialDialog.h"
#include "platform/desktop/social/SocialGraph.h"
#include "platform/desktop/tracking/Journal.h"
#include "protocol/Secrets.h"
#include "protocol/SocialToken.h"

namespace gb {

namespace {

constexpr int64_t TOKEN_SECONDS = 3600;
constexpr char NOT_LOGGED_IN[] = "Nobody is logged in";

int64_t NowSeconds() {
    return Time::UtcMilliseconds() / 1000;
}

std::string DescribePermissions(const std::vector<std::string>& permissions) {
    // Only "email" alters the text; other permissions are stored at login but not mentioned to the
    // player.
    const bool readsMail = std::ranges::count(permissions, "email") > 0;
    return fmt::format("Gearbout will see your name, picture{} and friends. Who are you?",
                       readsMail ? ", e-mail address" : "");
}

}  // namespace

DesktopSocialNetwork::DesktopSocialNetwork(Journal& journal, const std::filesystem::path& dataFolder,
                                           const DesktopSettings& settings, std::string appId)
    : journal(journal),
      directoryFile(dataFolder / settings.socialNetworkFile),
      loginFile(dataFolder / "social-login.json"),
      key(settings.socialNetworkKey),
      appId(std::move(appId)) {}

Task<> DesktopSocialNetwork::Initialize() {
    co_await NextFrame();
    login = LoadJsonFile<Login>(loginFile);
    initialized = true;
}

Task<SocialAnswer> DesktopSocialNetwork::LogIn(std::vector<std::string> readPermissions) {
    // Checked before the dialog, as a login without a key could not sign any token.
    if (key.empty()) co_return {.error = "The setting socialNetworkKey is missing"};
    const SocialDialog::Choice chosen = co_await SocialDialog::Ask("Login", DescribePermissions(readPermissions),
                                                                   SocialDirectory::Load(directoryFile).accounts);
    if (!chosen) co_return {.cancelled = true};
    Login newLogin;
    // The directory is loaded again here, after the dialog, so edits made to the file while it was
    // open are kept.
    const SocialAnswer answer = Change([&](SocialDirectory& directory) {
        SocialAccount& account = directory.Account(chosen->at(0));
        account.usesApp = true;
        account.permissions = readPermissions;
        newLogin = {account.id, account.Name(), account.friendIds};
        return AnswerWith({{"user_id", account.id}, {"permissions", readPermissions}});
    });
    // The new login is adopted only once the directory has been saved. If that throws, the error
    // is in the answer and the earlier login stays.
    if (answer.error.empty()) SetLogin(newLogin);
    co_return answer;
}

void DesktopSocialNetwork::SetLogin(Login newLogin) {
    login = std::move(newLogin);
    SaveJsonFile(loginFile, login);
}

std::string DesktopSocialNetwork::AccessToken() const {
    // Each call signs a new token, valid for an hour from now: at second 1000 it is given the
    // expiry 4600. It lists the friends as they were at login.
    return SocialToken{login.userId, login.name, login.friendIds, NowSeconds() + TOKEN_SECONDS}.Sign(key);
}

Task<SocialAnswer> DesktopSocialNetwork::AppRequest(std::string message, std::string filter, std::string data) {
    if (!IsLoggedIn()) co_return {.error = NOT_LOGGED_IN};
    std::vector<SocialAccount> friends;
    const SocialAnswer listing = Read([&](SocialDirectory& directory) {
        // Only the filter "app_non_users" asks for friends without the app; any other text, even
        // an empty one, asks for those who use it.
        friends = directory.FriendsOf(login.userId, filter != "app_non_users");
        return SocialAnswer{};
    });
    if (!listing.error.empty()) co_return listing;

    const SocialDialog::Choice chosen = co_await SocialDialog::Ask("Invite", message, friends);
    if (!chosen) co_return {.cancelled = true};
    co_return Change([&](SocialDirectory& directory) {
        // Written in UTC, for example 1970-01-01T00:00:00+0000 for second 0.
        const std::string now = fmt::format("{:%FT%T}+0000", fmt::gmtime(static_cast<std::time_t>(NowSeconds())));
        const std::string id = RandomText(16);
        for (const std::string& to : *chosen) {
            // One request to several friends is stored once for each, under the shared id with the
            // friend's own added: id "abc" to "7" becomes "abc_7". The answer gives just the
            // shared part.
            directory.requests.push_back({fmt::format("{}_{}", id, to), appId, login.userId, to, message, data, now});
        }
        return AnswerWith({{"request", id}, {"to", fmt::format("{}", fmt::join(*chosen, ","))}});
    });
}

// The answer names no post: only an app that may publish by itself is told.
Task<SocialAnswer> DesktopSocialNetwork::FeedShare(std::string link) {
    if (!IsLoggedIn()) co_return {.error = NOT_LOGGED_IN};
    // With no accounts to choose from, only whether the player confirmed matters.
    if (!co_await SocialDialog::Ask("Share", link, {})) co_return {.cancelled = true};
    co_return Change([&](SocialDirectory& directory) {
        directory.Account(login.userId).posts.push_back(link);
        return AnswerWith({{"posted", true}});
    });
}

Task<SocialAnswer> DesktopSocialNetwork::Graph(std::string path, GraphMethod method) {
    co_await NextFrame();
    if (!IsLoggedIn()) co_return {.error = NOT_LOGGED_IN};
    // Captures by reference, which holds because the call is run before this coroutine ends.
    const auto call = [&](SocialDirectory& directory) {
        return AnswerGraphCall(directory, login.userId, path, method);
    };
    // A Get leaves the file unwritten; the other methods save the directory afterwards.
    co_return method == GraphMethod::Get ? Read(call) : Change(call);
}

SocialAnswer DesktopSocialNetwork::Read(const std::function<SocialAnswer(SocialDirectory&)>& operation) const {
    try {
        SocialDirectory directory = SocialDirectory::Load(directoryFile);
        return operation(directory);
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

SocialAnswer DesktopSocialNetwork::Change(const std::function<SocialAnswer(SocialDirectory&)>& operation) const {
    // Runs inside Read, so a failed save becomes an error answer too. An operation that throws
    // never reaches Save and leaves the file as it was, whereas one that returns an error is still
    // followed by a save.
    return Read([&](SocialDirectory& directory) {
        SocialAnswer answer = operation(directory);
        directory.Save(directoryFile);
        return answer;
    });
}

void DesktopSocialNetwork::LogAppEvent(const std::string& name, std::optional<float> value, const TextMap& parameters) {
    Json data{{"advertiser_tracking", advertiserTracking}, {"parameters", parameters}};
    // Left out when there is no value, so an event without one differs from an event worth 0.
    if (value) data["value"] = *value;
    journal.Record("social", name, std::move(data));
}

}  // namespace gb
