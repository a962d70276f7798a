/*
 * Posts scores and reads leaderboards and tournaments through the server client. The leaderboard
 * getters fetch one page and convert it with Map, which turns a failed call into an empty error
 * result. The tournament getters for records delegate to them, joining and posting go through
 * socket RPCs, and tournament details are found by searching listed pages for an id.
 */
#include <algorithm>

#include "online/social/SocialManager.h"
#include "transport/ServerClient.h"

namespace gb {

namespace {

// The page size asked for in tournament listings, so also the most that one search step looks
// through.
constexpr int TOURNAMENTS_A_PAGE = 100;
// Upper end of the category range when the caller gives none; the lower end is 0.
constexpr int LAST_CATEGORY = 2;

LeaderboardList ParseLeaderboardList(const std::vector<api::LeaderboardRecord>& records, const std::string& prevCursor,
                                     const std::string& nextCursor) {
    // Without records the cursors are dropped too, so an empty page gives no position to continue
    // from.
    if (records.empty()) return {};
    LeaderboardList list{.prevCursor = prevCursor, .nextCursor = nextCursor};
    for (const api::LeaderboardRecord& record : records) {
        // Filled by position, so the order must match the fields of the list's entry. Rank and
        // score become decimal text: a rank of 3 is stored as "3".
        list.data.push_back({record.ownerId, std::to_string(record.rank), std::to_string(record.score), record.username,
                             record.metadata});
    }
    return list;
}

LeaderboardList AllRecords(const api::LeaderboardRecordList& page) {
    return ParseLeaderboardList(page.records, page.prevCursor, page.nextCursor);
}

// Takes the records of the requested owners instead of the general ones. The cursors are still
// those of the page.
LeaderboardList OwnerRecords(const api::LeaderboardRecordList& page) {
    return ParseLeaderboardList(page.ownerRecords, page.prevCursor, page.nextCursor);
}

// The result points into the page, so it is valid only while the page lives and is unchanged. An
// unknown id gives null.
const api::Tournament* FindTournament(const api::TournamentList& page, const std::string& id) {
    const auto found = std::ranges::find(page.tournaments, id, &api::Tournament::id);
    return found == page.tournaments.end() ? nullptr : &*found;
}

}  // namespace

Task<SocialStatusCode> SocialManager::LeaderboardPost(std::string leaderboardId, int64_t score) {
    return Call([this, leaderboardId = std::move(leaderboardId), score] {
        return client->WriteLeaderboardRecord(CurrentSession(), leaderboardId, score);
    });
}

Task<SocialResult<LeaderboardList>> SocialManager::LeaderboardGet(std::string leaderboardId, int limit,
                                                                  std::string cursor) {
    // The empty braces stand for the owner list: no particular users are asked for, and AllRecords
    // reads the general records.
    const auto page = co_await Call(
        [=, this] { return client->ListLeaderboardRecords(CurrentSession(), leaderboardId, {}, limit, cursor); });
    co_return page.Map(AllRecords);
}

Task<SocialResult<LeaderboardList>> SocialManager::LeaderboardGetFiltered(std::string leaderboardId, Texts userIds,
                                                                          int limit, std::string cursor) {
    const auto page = co_await Call(
        [=, this] { return client->ListLeaderboardRecords(CurrentSession(), leaderboardId, userIds, limit, cursor); });
    // The owners' records come in a list of their own within the page, hence the different
    // converter from LeaderboardGet.
    co_return page.Map(OwnerRecords);
}

Task<SocialResult<LeaderboardList>> SocialManager::LeaderboardGetAroundUser(std::string leaderboardId, int limit) {
    const auto page = co_await Call([=, this] {
        // The player's own id is the centre of the listing, and limit bounds how many records come
        // back.
        return client->ListLeaderboardRecordsAround(CurrentSession(), leaderboardId, GetNakamaId(), limit);
    });
    co_return page.Map(AllRecords);
}

Task<SocialResult<std::string>> SocialManager::TournamentJoin(std::string payload) {
    return SocketRPC("join_tournament", std::move(payload));
}

Task<SocialResult<std::string>> SocialManager::TournamentPost(std::string payload) {
    return SocketRPC("post_tournament", std::move(payload));
}

Task<SocialResult<api::Tournament>> SocialManager::TournamentGetTournament(std::string tournamentId) {
    const auto page = co_await Call(
        [this] { return client->ListTournaments(CurrentSession(), 0, LAST_CATEGORY, TOURNAMENTS_A_PAGE); });
    // The status of the call needs no check of its own: a failed call has an empty page, in which
    // nothing is found. The tournament is copied into the result before the page goes.
    if (const api::Tournament* found = FindTournament(page.data, tournamentId))
        co_return {SocialStatusCode::Success, *found};
    // A default result has the status Error, so an id missing from this single page reads like a
    // failed call.
    co_return {};
}

// Walks the pages until the id turns up or the cursor runs out. With 250 tournaments in the range
// and full pages, one in 230th place is found on the third request.
Task<SocialResult<int64_t>> SocialManager::TournamentGetEndTime(std::string tournamentId, int minCategory,
                                                                int maxCategory) {
    std::string cursor;
    do {
        // The cursor is copied into the callable, so each request carries the position that the
        // page before it gave.
        const auto page = co_await Call([=, this] {
            return client->ListTournaments(CurrentSession(), minCategory, maxCategory, TOURNAMENTS_A_PAGE, cursor);
        });
        if (const api::Tournament* found = FindTournament(page.data, tournamentId)) {
            co_return {SocialStatusCode::Success, found->endActive};
        }
        // A failed call leaves this empty as well, which ends the loop instead of repeating the
        // request.
        cursor = page.data.cursor;
    } while (!cursor.empty());
    // Both a missing tournament and a failed request end here. Callers must look at the status
    // before they use -1 as a time.
    co_return {SocialStatusCode::Error, -1};
}

// To the server a tournament is a leaderboard of the same id.

Task<SocialResult<LeaderboardList>> SocialManager::TournamentGet(std::string tournamentId, int limit,
                                                                 std::string cursor) {
    return LeaderboardGet(std::move(tournamentId), limit, std::move(cursor));
}

Task<SocialResult<LeaderboardList>> SocialManager::TournamentGetFiltered(std::string tournamentId, Texts userIds,
                                                                         int limit) {
    return LeaderboardGetFiltered(std::move(tournamentId), std::move(userIds), limit, "");
}

Task<SocialResult<LeaderboardList>> SocialManager::TournamentGetAroundUser(std::string tournamentId, int limit) {
    return LeaderboardGetAroundUser(std::move(tournamentId), limit);
}

}  // namespace gb
