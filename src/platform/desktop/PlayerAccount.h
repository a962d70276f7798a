#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "platform/Activity.h"

namespace gb {

/// Stands in for the phone's games account: its cloud saves, best scores and achievements, kept in a file.
/// Signed out, it keeps nothing.
class PlayerAccount {
public:
    struct CloudAnswer {
        GB_FIELDS(type, data);

        GoogleCloudSaveResponseType type;
        std::string data;
    };

    /// With no `playerId`, signing in fails.
    PlayerAccount(const std::filesystem::path& file, std::string playerId);

    bool IsSignedIn() const { return signedIn; }
    /// The player's id, or "0".
    std::string SignIn();
    void SignOut() { signedIn = false; }

    CloudAnswer WriteSave(const std::string& name, const std::string& data, const std::string& description);
    CloudAnswer LoadSave(const std::string& name);
    void PostScore(const std::string& leaderboard, int64_t score);
    void Unlock(const std::string& achievement);

    /// For the player to read, one a line.
    std::string DescribeScores();
    std::string DescribeAchievements();

private:
    struct Save {
        GB_FIELDS(data, description);

        std::string data;
        std::string description;
    };
    struct Player {
        GB_FIELDS(saves, scores, achievements);

        std::map<std::string, Save> saves;
        std::map<std::string, int64_t> scores;
        std::vector<std::string> achievements;
    };
    struct Stored {
        GB_FIELDS(players);

        std::map<std::string, Player> players;
    };

    Player& Current() { return stored.players[playerId]; }
    std::string Describe(const std::vector<std::string>& lines) const;

    std::filesystem::path file;
    std::string playerId;
    Stored stored;
    bool signedIn = false;
};

}  // namespace gb
