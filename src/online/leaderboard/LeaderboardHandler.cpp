/*
 * Syncs the player's tournament with the game server and posts scores to it. Sync checks that the
 * tournament still runs and hands over to SyncLeaderboard, which posts what is pending, then reads
 * the records, the tier's rules and, when logged in to the social network, the friends' records.
 * Scores go through TournamentPost, which chains each post behind the one before, since they all
 * share the saved pendingScore. Init has to run before any of this, because the other steps reach
 * through its two pointers.
 */
#include "online/leaderboard/LeaderboardHandler.h"

#include <algorithm>

#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/framework/Orvel.h"
#include "app/util/Collections.h"
#include "engine/core/RecordJson.h"
#include "online/social/SocialManager.h"
#include "online/socialnetwork/FBHandler.h"

namespace gb {

namespace {

constexpr char TOURNAMENTS[] = "tournaments";
constexpr int RECORDS_A_PAGE = 100;
constexpr int POST_ATTEMPTS = 3;

}  // namespace

void LeaderboardHandler::Init(Main& inMain) {
    main = &inMain;
    // Points into the save record instead of copying it, so a change of pendingScore is made in
    // the record itself.
    data = &inMain.userData.leaderboardData;
}

bool LeaderboardHandler::IsLoggedIn() const {
    return main->gameSupport->fbHandler->IsLoggedIn();
}

Task<> LeaderboardHandler::Sync(int64_t currentTime, UserMetadata userMetadata) {
    if (userMetadata.tournamentId.empty()) {
        openForJoining = true;
        co_return;
    }
    const auto tournament = co_await Orvel::Social().TournamentGetTournament(userMetadata.tournamentId);
    if (!tournament.Ok()) co_return;
    currentTournament = tournament.data;
    // The end is in seconds and the current time in ms. With an end of 1000, a time of 1000500
    // gives 0 seconds left and still syncs; 1001000 gives -1, and the player may join a new
    // tournament.
    const int64_t secondsLeft = tournament.data.endActive - currentTime / 1000;
    if (secondsLeft < 0) {
        openForJoining = true;
        co_return;
    }
    tournamentRemainingTime = static_cast<float>(secondsLeft);
    co_await SyncLeaderboard(userMetadata);
}

Task<> LeaderboardHandler::SyncLeaderboard(UserMetadata userMetadata) {
    // The state doubles as the lock. Nothing is awaited between this test and the next line, so
    // two syncs cannot both get past it.
    if (leaderboardState == LeaderboardState::Processing) co_return;
    leaderboardState = LeaderboardState::Processing;
    try {
        // A score of 0 sends just the pending one, as PostAfter adds that itself. It goes before
        // the records are read, so that they can include it.
        if (data->pendingScore != 0) co_await TournamentPost(userMetadata.tournamentId, 0, "", false);
        co_await SyncRecords(userMetadata);
        if (IsLoggedIn()) co_await SyncFriendRecords();
    } catch (const std::exception&) {
        // Left at Processing, the state would turn away every later sync.
        leaderboardState = LeaderboardState::Unsynced;
        throw;
    }
    leaderboardState = LeaderboardState::Synced;
}

Task<> LeaderboardHandler::SyncRecords(UserMetadata userMetadata) {
    const auto records = co_await TournamentGet(userMetadata.tournamentId, RECORDS_A_PAGE, false);
    if (!records) co_return;
    currentTournamentRecords = records;
    currentTier = GetTierFrom(userMetadata.tournamentTier);

    const auto config = co_await Orvel::Social().StorageReadObject(TOURNAMENTS, "config", "");
    if (!config.Ok()) co_return;
    const std::vector<TournamentConfig> tiers = FromJson<TournamentConfigCollection>(config.data).data;
    const auto own = std::ranges::find(tiers, userMetadata.tournamentTier, &TournamentConfig::tier);
    // A tier that is not in the list leaves the earlier rules in place.
    if (own != tiers.end()) currentTournamentConfig = *own;
}

Task<> LeaderboardHandler::SyncFriendRecords() {
    std::vector<std::string> socialIds = co_await main->gameSupport->fbHandler->GetFriends();
    if (socialIds.empty()) co_return;
    // The friends do not include the player, whose own row belongs in the table too.
    socialIds.push_back(main->gameSupport->fbHandler->profile.userID);
    const auto users = co_await Orvel::Social().AccountFBSearch(socialIds);
    if (!users.Ok()) co_return;
    // The search has turned social-network ids into the game server's user ids, which are what the
    // leaderboard is filtered by.
    const auto records = co_await Orvel::Social().LeaderboardGetFiltered(
        Parameter::GLOBAL_LEADERBOARD, Util::ToArray(users.data, [](const SocialUserData& user) { return user.id; }),
        RECORDS_A_PAGE, "");
    if (records.Ok()) currentTournamentFriendRecords = records.data;
}

Task<std::optional<LeaderboardList>> LeaderboardHandler::TournamentGet(std::string tournamentId, int limit,
                                                                       bool aroundUser) {
    const auto listing = aroundUser ? Orvel::Social().TournamentGetAroundUser(tournamentId, limit)
                                    : Orvel::Social().TournamentGet(tournamentId, limit, "");
    co_return (co_await listing).IfOk();
}

Task<std::optional<LeaderboardSnapshot>> LeaderboardHandler::TournamentGetEndResult(std::string tournamentId) {
    const auto table =
        co_await Orvel::Social().StorageReadObject(TOURNAMENTS, tournamentId, Parameter::TOURNAMENT_ADMIN_ID);
    // A failed read gives none as well, so none does not prove that the tournament is still
    // running.
    if (!table.Ok()) co_return std::nullopt;
    co_return FromJson<LeaderboardSnapshot>(table.data);
}

Task<> LeaderboardHandler::TournamentJoin(std::string userName) {
    co_await Orvel::Social().TournamentJoin(ToJson(JoinTournamentRequest{userName, Orvel::Social().GetNakamaId()}));
}

Task<> LeaderboardHandler::TournamentPost(std::string tournamentId, int64_t score, std::string userName,
                                          bool forceError) {
    const int avatarId = IsLoggedIn() ? Parameter::NAKAMA_PROFILE_PICTURE : 0;
    // The new post gets the previous task to wait for and then takes its place as the last. This
    // method is no coroutine, so posts line up in the order of the calls, even when the caller
    // does not await the result.
    lastPost = PostAfter(lastPost, {std::move(tournamentId), score, std::move(userName), Orvel::Social().GetNakamaId(),
                                    avatarId, forceError});
    return *lastPost;
}

Task<> LeaderboardHandler::PostAfter(std::optional<Task<>> previous, PostTournamentRequest request) {
    if (previous) co_await *previous;
    // Read only after the previous post is done, as that one may have changed it. Two posts adding
    // the same pending score would count it twice.
    request.score += data->pendingScore;
    bool isPosted = false;
    for (int attempt = 0; attempt < POST_ATTEMPTS && !isPosted; ++attempt) {
        // A throw counts as a failed attempt: else it would end this post and every later one, scores unsent.
        try {
            isPosted = (co_await Orvel::Social().TournamentPost(ToJson(request))).Ok();
        } catch (const TaskCancelled&) {
            // A cancellation is passed on at once, not retried as a failed attempt.
            throw;
        } catch (const std::runtime_error& error) {
            Log::Warning("A tournament post failed: {}", error.what());
        }
    }
    // The request's score already holds the old pending one, so it replaces it. With 30 pending, a
    // post of 50 sends 80; if all three attempts fail, 80 is pending, and a success leaves 0.
    data->pendingScore = isPosted ? 0 : request.score;
}

Task<> LeaderboardHandler::LeaderboardGet(LeaderboardType, std::string, int, std::string) {
    co_return;
}

Task<> LeaderboardHandler::LeaderboardPost(std::string id, int64_t score) {
    co_await Orvel::Social().LeaderboardPost(id, score);
}

LeaderboardTier LeaderboardHandler::GetTierFrom(const std::string& name) {
    if (name == Parameter::TOURNAMENT_TIER_AMATEUR) return LeaderboardTier::Amateur;
    if (name == Parameter::TOURNAMENT_TIER_VETERAN) return LeaderboardTier::Veteran;
    return LeaderboardTier::LeaderboardTier_Count;
}

// The player's own row of rank 3, with the name Robo and no score, becomes "#3 | Robo<YOU> |
// score: 0".
std::vector<std::string> LeaderboardHandler::PrintEntries(const LeaderboardList& entry) {
    return Util::ToArray(entry.data, [](const LeaderboardData& row) {
        const std::string name = Format("{0}{1}", row.name, row.userId == Orvel::Social().GetNakamaId() ? "<YOU>" : "");
        return Format("#{0} | {1} | score: {2}", row.rank, name, row.score.empty() ? "0" : row.score);
    });
}

}  // namespace gb
