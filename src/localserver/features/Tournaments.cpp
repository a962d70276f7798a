/*
 * Runs timed tournaments on the local server: players join one of their tier, add to a score, and
 * are ranked, rewarded and moved between tiers when it ends. Each tournament shares its id with a
 * leaderboard board, whose records double as the list of entrants. Join creates the record that
 * Post then requires. Ending a tournament clears each entrant's tournament_id, which lets them
 * join again, while tournament_tier carries over and picks the next tournament.
 */
#include "localserver/features/Tournaments.h"

#include <algorithm>

#include "localserver/features/Accounts.h"
#include "localserver/features/Leaderboards.h"
#include "localserver/features/Notifications.h"
#include "localserver/features/Storage.h"
#include "protocol/Secrets.h"

namespace gb::server {
namespace {

// Holds the tier configuration under the key "config" and, beside it, one result object per
// finished tournament under that tournament's id.
constexpr const char* COLLECTION = "tournaments";
/// Owns the stored results.
constexpr const char* ADMINISTRATOR = "052b4863-1c12-9e06-0c96-37777a275b37";
/// The game reads a result's scores as 32-bit integers.
constexpr int64_t MAX_TOTAL = INT32_MAX;

// Sent to the player as tournamentEndCode, so a change to these values changes what the client
// receives.
enum class TierChange { None, Promoted, Demoted };

struct RankReward {
    // Both ends are inclusive.
    int minPosition = 0;
    int maxPosition = 0;
    Json rewards = Json::array();
};
GB_API_JSON(RankReward, minPosition, maxPosition, rewards)

struct Tier {
    // The users table stores this name, so renaming a tier sends its players to the lowest one at
    // their next lookup.
    std::string tier;
    int betDurationInSeconds = 0;
    // Copied into the tournament's row when it opens, so a new value affects later tournaments
    // only.
    int maxSize = 0;
    int promotionRangePercentage = 0;
    int demotionRangePercentage = 0;
    std::vector<RankReward> rankRewards;

    // The first band that contains the rank wins, so order matters if bands overlap. With bands
    // 1-1 and 2-3, rank 3 gets the second band's rewards and rank 4 an empty array.
    Json RewardsAt(int64_t rank) const {
        for (const RankReward& band : rankRewards) {
            if (rank >= band.minPosition && rank <= band.maxPosition) return band.rewards;
        }
        return Json::array();
    }
};
GB_API_JSON(Tier, tier, betDurationInSeconds, maxSize, promotionRangePercentage, demotionRangePercentage, rankRewards)

/// Lowest first.
std::vector<Tier> LoadTiers(World& world) {
    // An absent configuration and one without "data" both give an empty list, which the next line
    // turns into NOT_FOUND. Later code can therefore index the list at 0.
    auto tiers = LoadObject(world, {COLLECTION, "config"}).value("data", std::vector<Tier>{});
    Require(!tiers.empty(), NOT_FOUND, "this server holds no tournaments");
    return tiers;
}

/// The lowest tier for a name that is not listed.
size_t IndexOf(const std::vector<Tier>& tiers, const std::string& name) {
    const auto found = std::ranges::find(tiers, name, &Tier::tier);
    return found == tiers.end() ? 0 : found - tiers.begin();
}

// Returns a running tournament of the tier that still has room, the soonest to end first, or
// creates one. The tier's index is stored as the category that List filters by.
std::string OpenTournament(World& world, const Tier& tier, size_t category) {
    const auto open = world.db.First(
        "SELECT id FROM tournaments WHERE tier = ? AND NOT finished "
        "AND (SELECT count(*) FROM records WHERE board = id) < max_size ORDER BY ends LIMIT 1",
        tier.tier);
    if (open) return open->Text(0);
    const std::string id = RandomUuid();
    // The board takes the tournament's id, which is what lets the queries here match records.board
    // with tournaments.id.
    CreateBoard(world, id);
    world.db.Run("INSERT INTO tournaments (id, tier, category, max_size, starts, ends) VALUES (?, ?, ?, ?, ?, ?)", id,
                 tier.tier, category, tier.maxSize, world.Seconds(), world.Seconds() + tier.betDurationInSeconds);
    return id;
}

// Kept as JSON text on the player's record; End reads the avatarId back out of it for the stored
// result.
std::string EntryMetadata(const Call& call) {
    return DumpJson({{"avatarId", call.Number("avatarId")}});
}

Json Join(Call& call) {
    World& world = call.world;
    // The row is dereferenced directly, which relies on the calling player being present in users.
    const Row user = *world.db.First("SELECT tournament_id, tournament_tier FROM users WHERE id = ?", call.userId);
    // A player who is already entered gets the same tournament back, so repeating the call neither
    // adds a record nor takes another place.
    if (!user.Text(0).empty()) return {{"tournamentId", user.Text(0)}, {"tournamentTier", user.Text(1)}};

    const std::vector<Tier> tiers = LoadTiers(world);
    const size_t index = IndexOf(tiers, user.Text(1));
    const std::string id = OpenTournament(world, tiers[index], index);
    const std::string name = call.Text("userName");
    // This record takes up one of the max_size places, and Post refuses a player who has none.
    SubmitRecord(world, id,
                 {.ownerId = call.userId,
                  .username = name.empty() ? UsernameOf(world, call.userId) : name,
                  .metadata = EntryMetadata(call)});
    // Writes the name of the tier found, not the one read, so an empty or unlisted name is
    // replaced by the lowest tier's.
    world.db.Run("UPDATE users SET tournament_id = ?, tournament_tier = ? WHERE id = ?", id, tiers[index].tier,
                 call.userId);
    return {{"tournamentId", id}, {"tournamentTier", tiers[index].tier}};
}

Json Post(Call& call) {
    Require(!call.Flag("forceError"), BAD_REQUEST, "the caller asked for an error");
    const std::string id = call.Text("tournamentId");
    // The join yields a row only if the player has a record on this board and the tournament is
    // not finished, so one query checks both.
    const auto entry = call.world.db.First(
        "SELECT score, username FROM records JOIN tournaments ON id = board WHERE id = ? AND user = ? AND NOT finished",
        id, call.userId);
    Require(entry.has_value(), FORBIDDEN, "the player is in no such running tournament");

    const std::string name = call.Text("userName");
    // The record carries the new total, not the increment. A score of 2147483000 plus 1000 is
    // capped at 2147483647.
    const api::LeaderboardRecord record{.ownerId = call.userId,
                                        .username = name.empty() ? entry->Text(1) : name,
                                        .score = std::min(MAX_TOTAL, entry->Number(0) + call.Number("score", 0)),
                                        .metadata = EntryMetadata(call)};
    SubmitRecord(call.world, id, record);
    SubmitRecord(call.world, GLOBAL_LEADERBOARD, record);
    return {{"score", record.score}};
}

Json List(Call& call) {
    // The cursor is the number of rows to skip; a negative one counts as zero.
    const int64_t skip = std::max<int64_t>(0, call.Cursor());
    // Asks for one row beyond the page to learn whether another page follows. With a limit of 10
    // and a skip of 20 it requests 11, and the next cursor is "30". Ordering by id as well keeps
    // tournaments with equal end times in a fixed order across pages.
    std::vector<Row> rows = call.world.db.All(
        "SELECT id, category, (SELECT count(*) FROM records WHERE board = id), max_size, starts, ends FROM tournaments "
        "WHERE category BETWEEN ? AND ? ORDER BY ends DESC, id LIMIT ? OFFSET ?",
        call.Number("minCategory"), call.Number("maxCategory"), call.Limit() + 1, skip);
    api::TournamentList list;
    if (TrimToPage(rows, call.Limit())) list.cursor = std::to_string(skip + call.Limit());
    for (const Row& row : rows) {
        list.tournaments.push_back(
            {row.Text(0), row.Number<int>(1), row.Number<int>(2), row.Number<int>(3), row.Number(4), row.Number(5)});
    }
    return list;
}

/// The promoted share is rounded up and the demoted share down; nobody rises without a score.
TierChange ChangeFor(const std::vector<Tier>& tiers, size_t index, const api::LeaderboardRecord& record,
                     int64_t players) {
    // With 7 players and both ranges at 20 percent, (140 + 99) / 100 promotes 2 and 140 / 100
    // demotes 1, so ranks 1 and 2 rise and rank 7 falls.
    const int64_t promoted = (players * tiers[index].promotionRangePercentage + 99) / 100;
    const int64_t demoted = players * tiers[index].demotionRangePercentage / 100;
    // Tested before demotion, so a player in both ranges rises. The index checks here and below
    // keep the top tier from rising and the lowest from falling, which End relies on.
    if (index + 1 < tiers.size() && record.rank <= promoted && record.score > 0) return TierChange::Promoted;
    if (index > 0 && record.rank > players - demoted) return TierChange::Demoted;
    return TierChange::None;
}

void End(World& world, const std::string& id, const std::string& tierName, int64_t endSeconds) {
    // Read at the end rather than kept from the start, so percentages and rewards follow the
    // configuration as it is now.
    const std::vector<Tier> tiers = LoadTiers(world);
    const size_t index = IndexOf(tiers, tierName);
    const std::vector<api::LeaderboardRecord> records = RankedRecords(world, id, 0, INT32_MAX);
    Json result = Json::array();
    for (const api::LeaderboardRecord& record : records) {
        const TierChange change = ChangeFor(tiers, index, record, records.size());
        // Each comparison adds 0 or 1: a demotion from index 2 gives 2 + 0 - 1 = 1. ChangeFor's
        // limits keep the result inside the list.
        const size_t next = index + (change == TierChange::Promoted) - (change == TierChange::Demoted);
        world.db.Run("UPDATE users SET tournament_id = '', tournament_tier = ? WHERE id = ?", tiers[next].tier,
                     record.ownerId);
        // The rewards are those of the tier just played, not of the one the player moves to.
        Notify(world, record.ownerId, Notice::TournamentRewards, ADMINISTRATOR,
               {{"rank", record.rank},
                {"tournamentId", id},
                {"rewards", tiers[index].RewardsAt(record.rank)},
                {"tournamentEndTimeUnixSeconds", endSeconds},
                {"tournamentEndCode", change}});
        result.push_back({{"rank", record.rank},
                          {"score", record.score},
                          {"avatarId", ParseJson(record.metadata).value("avatarId", 0)},
                          {"userId", record.ownerId},
                          {"username", record.username}});
    }
    // Stored even when nobody entered, with an empty list.
    StoreObject(world, {COLLECTION, id, DumpJson({{"data", result}}), api::ReadPermission::Public,
                        api::WritePermission::Server, ADMINISTRATOR});
    // Comes last, so a tournament whose processing throws stays unfinished and is picked up again
    // by the next EndDueTournaments.
    world.db.Run("UPDATE tournaments SET finished = 1 WHERE id = ?", id);
}

}  // namespace

void EndDueTournaments(World& world) {
    // The due rows are collected in full before the first End, which updates the table they come
    // from.
    for (const Row& row :
         world.db.All("SELECT id, tier, ends FROM tournaments WHERE NOT finished AND ends <= ?", world.Seconds())) {
        End(world, row.Text(0), row.Text(1), row.Number(2));
    }
}

void AddTournamentRoutes(Routes& routes) {
    routes.http["/v2/tournaments/list"] = List;
    routes.procedures["join_tournament"] = {Caller::Player, Join};
    routes.procedures["post_tournament"] = {Caller::Player, Post};
}

}  // namespace gb::server
