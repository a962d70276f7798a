/*
 * Keeps each player's saves, best scores and achievements in memory and writes the whole record
 * back to one JSON file after a change. Signing in only compares the configured id, and the
 * operations that change or load data check that flag first.
 */
#include "platform/desktop/PlayerAccount.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "platform/desktop/JsonFile.h"

namespace gb {

using enum GoogleCloudSaveResponseType;

PlayerAccount::PlayerAccount(const std::filesystem::path& file, std::string playerId)
    : file(file), playerId(std::move(playerId)), stored(LoadJsonFile<Stored>(file)) {}

std::string PlayerAccount::SignIn() {
    // Both a missing id and "0" count as no account, since "0" is also the answer for a failed
    // sign-in.
    signedIn = !playerId.empty() && playerId != "0";
    return signedIn ? playerId : "0";
}

PlayerAccount::CloudAnswer PlayerAccount::WriteSave(const std::string& name, const std::string& data,
                                                    const std::string& description) {
    if (!signedIn) return {UploadFailNoAccount};
    // Changes a copy and adopts it only after the file is written, so a failed upload leaves the
    // earlier save in memory too.
    Stored changed = stored;
    changed.players[playerId].saves[name] = {data, description};
    if (!SaveJsonFile(file, changed)) return {UploadFailOpeningSnapshot};
    stored = std::move(changed);
    return {UploadSuccess};
}

PlayerAccount::CloudAnswer PlayerAccount::LoadSave(const std::string& name) {
    if (!signedIn) return {DownloadFailNoAccount};
    const auto save = Current().saves.find(name);
    if (save == Current().saves.end()) return {DownloadFailNoData};
    return {DownloadSuccess, save->second.data};
}

void PlayerAccount::PostScore(const std::string& leaderboard, int64_t score) {
    if (!signedIn) return;
    // try_emplace inserts the score only when the leaderboard has none, and gives the existing
    // entry otherwise. With 50 stored, posting 30 keeps 50 and posting 80 makes it 80.
    int64_t& best = Current().scores.try_emplace(leaderboard, score).first->second;
    best = std::max(best, score);
    SaveJsonFile(file, stored);
}

void PlayerAccount::Unlock(const std::string& achievement) {
    if (!signedIn || std::ranges::count(Current().achievements, achievement) > 0) return;
    Current().achievements.push_back(achievement);
    SaveJsonFile(file, stored);
}

std::string PlayerAccount::DescribeScores() {
    std::vector<std::string> lines;
    for (const auto& [leaderboard, score] : Current().scores)
        lines.push_back(fmt::format("{}: {}", leaderboard, score));
    return Describe(lines);
}

std::string PlayerAccount::DescribeAchievements() {
    return Describe(Current().achievements);
}

std::string PlayerAccount::Describe(const std::vector<std::string>& lines) const {
    // Checked before the lines are used, so a signed-out player's stored scores are never shown.
    if (!signedIn) return "You are not signed in.";
    return lines.empty() ? "Nothing here yet." : fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace gb
