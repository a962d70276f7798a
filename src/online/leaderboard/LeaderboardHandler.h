#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/flow/Task.h"
#include "online/accounts/AccountRecords.h"
#include "online/leaderboard/LeaderboardRecords.h"
#include "online/leaderboard/PlayerLeaderboardData.h"
#include "online/leaderboard/TournamentRecords.h"

namespace gb {

class Main;

GB_ENUM(LeaderboardState, Unsynced, Synced, Processing);

/// The player's tournament and its scores. A step whose answer does not come is skipped, and leaves its field as it
/// was.
class LeaderboardHandler : public Tracked {
public:
    void Init(Main& inMain);

    /// Finds out whether the player's tournament still runs, and if so syncs it. `currentTime` is in ms since 1970.
    Task<> Sync(int64_t currentTime, UserMetadata userMetadata);
    /// Posts the pending score and reads the records. Returns at once while another such sync runs.
    Task<> SyncLeaderboard(UserMetadata userMetadata);

    Task<std::optional<LeaderboardList>> TournamentGet(std::string tournamentId, int limit, bool aroundUser);
    /// None until the tournament has ended. Fails when the stored table is unreadable.
    Task<std::optional<LeaderboardSnapshot>> TournamentGetEndResult(std::string tournamentId);
    Task<> TournamentJoin(std::string userName);
    /// Sends the score together with the pending one, which it joins when the server cannot be reached. Posts take
    /// turns, so that the pending score travels once.
    Task<> TournamentPost(std::string tournamentId, int64_t score, std::string userName, bool forceError);
    /// Completes at once: no screen shows a leaderboard.
    Task<> LeaderboardGet(LeaderboardType type, std::string id, int limit, std::string cursor);
    Task<> LeaderboardPost(std::string id, int64_t score);
    /// The game pays no tournament rewards.
    void OnTournamentEnd(const TournamentEndData&) {}

    static LeaderboardTier GetTierFrom(const std::string& name);
    /// A line for each row, for diagnosis.
    static std::vector<std::string> PrintEntries(const LeaderboardList& entry);

    LeaderboardState leaderboardState = LeaderboardState::Unsynced;
    bool openForJoining = false;
    std::optional<api::Tournament> currentTournament;
    /// Seconds, as of the last sync.
    float tournamentRemainingTime = 0;
    std::optional<LeaderboardList> currentTournamentRecords;
    /// The player and their social-network friends on the global leaderboard.
    std::optional<LeaderboardList> currentTournamentFriendRecords;
    std::optional<TournamentConfig> currentTournamentConfig;
    LeaderboardTier currentTier = LeaderboardTier::Amateur;
    /// The save record's.
    PlayerLeaderboardData* data = nullptr;

private:
    Task<> SyncRecords(UserMetadata userMetadata);
    Task<> SyncFriendRecords();
    Task<> PostAfter(std::optional<Task<>> previous, PostTournamentRequest request);
    bool IsLoggedIn() const;

    Handle<Main> main;
    std::optional<Task<>> lastPost;
};

}  // namespace gb
