/*
 * Keeps each player's best record on a board and serves the records in ranked pages. Scores enter
 * through SubmitRecord, and reads take their ranks from ranked_records. List pages by cursor and
 * ListAround places the page about one player; both use Page, which adds the cursors of the
 * neighbouring pages.
 */
#include "localserver/features/Leaderboards.h"

#include <algorithm>

#include "localserver/features/Accounts.h"

namespace gb::server {
namespace {

// Takes the columns by position, so each query that feeds it must select user, username, rank,
// score, subscore and metadata in this order.
api::LeaderboardRecord RecordFrom(const Row& row) {
    return {row.Text(0), row.Text(1), row.Number(2), row.Number(3), row.Number(4), row.Text(5)};
}

std::string RequireBoard(const Call& call) {
    const std::string id = call.Text("leaderboardId");
    Require(call.world.db.First("SELECT 1 FROM boards WHERE id = ?", id).has_value(), NOT_FOUND,
            "there is no such leaderboard");
    return id;
}

std::vector<api::LeaderboardRecord> RecordsOf(World& world, const std::string& boardId,
                                              const std::vector<std::string>& ownerIds) {
    std::vector<api::LeaderboardRecord> records;
    // The ids are bound as one JSON array that json_each unfolds, so a single statement serves
    // lists of different lengths. Owners without a record are simply missing from the result.
    for (const Row& row : world.db.All("SELECT user, username, rank, score, subscore, metadata FROM ranked_records "
                                       "WHERE board = ? AND user IN (SELECT value FROM json_each(?)) ORDER BY rank",
                                       boardId, DumpJson(ownerIds))) {
        records.push_back(RecordFrom(row));
    }
    return records;
}

int64_t RecordCount(World& world, const std::string& boardId) {
    // count(*) yields a row even for an empty board, so the result is read without a check.
    return world.db.First("SELECT count(*) FROM records WHERE board = ?", boardId)->Number(0);
}

/// A cursor is the number of records before its page.
api::LeaderboardRecordList Page(World& world, const std::string& boardId, int64_t skip, int limit) {
    // With 25 records and a limit of 10, skipping 10 gives next cursor "20" and previous "0".
    // Skipping 20 gives no next cursor, as 30 is beyond the count, and previous "10".
    api::LeaderboardRecordList list{RankedRecords(world, boardId, skip, limit)};
    if (skip + limit < RecordCount(world, boardId)) list.nextCursor = std::to_string(skip + limit);
    if (skip > 0) list.prevCursor = std::to_string(std::max<int64_t>(0, skip - limit));
    return list;
}

Json Write(Call& call) {
    const std::string id = RequireBoard(call);
    // An id can be in boards and in tournaments, so passing RequireBoard is not enough.
    Require(!call.world.db.First("SELECT 1 FROM tournaments WHERE id = ?", id), FORBIDDEN,
            "a tournament takes its scores through post_tournament");
    SubmitRecord(call.world, id,
                 {.ownerId = call.userId,
                  .username = UsernameOf(call.world, call.userId),
                  .score = call.Number("score", 0, INT64_MAX),
                  .subscore = call.Number("subscore", 0, INT64_MAX),
                  .metadata = "{}"});
    return {};
}

Json List(Call& call) {
    const std::string id = RequireBoard(call);
    api::LeaderboardRecordList list = Page(call.world, id, std::max<int64_t>(0, call.Cursor()), call.Limit());
    // These are added whether or not their ranks fall on the page.
    list.ownerRecords = RecordsOf(call.world, id, call.Texts("ownerIds"));
    return list;
}

Json ListAround(Call& call) {
    const std::string id = RequireBoard(call);
    const auto own = RecordsOf(call.world, id, {call.Text("ownerId")});
    if (own.empty()) return api::LeaderboardRecordList{};
    // Where the last full page begins. It must not be negative, since clamp needs a lower bound
    // that is not above the upper one.
    const int64_t lastPage = std::max<int64_t>(0, RecordCount(call.world, id) - call.Limit());
    // Rank 50 with a limit of 10 gives 44, so the page holds ranks 45 to 54. Rank 2 gives -4,
    // which is raised to 0; rank 199 of 200 gives 193, which is lowered to 190.
    const int64_t centred = own.front().rank - 1 - call.Limit() / 2;
    return Page(call.world, id, std::clamp<int64_t>(centred, 0, lastPage), call.Limit());
}

}  // namespace

void CreateBoard(World& world, const std::string& boardId) {
    // A board that exists is left as it is, so creating it again does no harm.
    world.db.Run("INSERT OR IGNORE INTO boards VALUES (?)", boardId);
}

void SubmitRecord(World& world, const std::string& boardId, const api::LeaderboardRecord& record) {
    // The pairs compare by score first and by subscore on a tie. Over a stored (100, 5), a new
    // (100, 6) is entered, but (90, 9) is not, and neither is another (100, 5).
    world.db.Run(
        "INSERT OR REPLACE INTO records (board, user, username, score, subscore, metadata) SELECT ?1, ?2, ?3, ?4, ?5, "
        "?6 "
        "WHERE NOT EXISTS (SELECT 1 FROM records WHERE board = ?1 AND user = ?2 AND (score, subscore) >= (?4, ?5))",
        boardId, record.ownerId, record.username, record.score, record.subscore, record.metadata);
}

std::vector<api::LeaderboardRecord> RankedRecords(World& world, const std::string& boardId, int64_t skip, int count) {
    std::vector<api::LeaderboardRecord> records;
    // Skips by rank and not by OFFSET, so `skip` equals a number of records only while ranks run
    // 1, 2, 3 without ties or gaps.
    for (const Row& row : world.db.All("SELECT user, username, rank, score, subscore, metadata FROM ranked_records "
                                       "WHERE board = ? AND rank > ? ORDER BY rank LIMIT ?",
                                       boardId, skip, count)) {
        records.push_back(RecordFrom(row));
    }
    return records;
}

void AddLeaderboardRoutes(Routes& routes) {
    routes.http["/v2/leaderboards/write"] = Write;
    routes.http["/v2/leaderboards/list"] = List;
    routes.http["/v2/leaderboards/around"] = ListAround;
}

}  // namespace gb::server
