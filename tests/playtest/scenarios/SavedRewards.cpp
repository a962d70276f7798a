/*
 * Reduces the save on disk to a flat map of named counts and compares two such maps. The record is
 * read from a private copy of the database, parsed as JSON and counted, so that a state from
 * before a kill can be held against a later one.
 */
#include "playtest/scenarios/SavedRewards.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "support/TemporaryFolder.h"

namespace gb {
namespace fs = std::filesystem;

std::optional<Json> ReadCommittedSave(const fs::path& dataFolder) {
    const TemporaryFolder copy;
    for (const char* name : {"preferences.db", "preferences.db-journal"}) {
        if (fs::exists(dataFolder / name)) fs::copy_file(dataFolder / name, copy.Path() / name);
    }
    if (!fs::exists(copy.Path() / "preferences.db")) return std::nullopt;
    sqlite3* opened = nullptr;
    // Opened for writing, as SQLite has to write to the copy when it rolls back a leftover
    // journal.
    const int result =
        sqlite3_open_v2((copy.Path() / "preferences.db").c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand out a handle even when opening fails, so it gets its owner before the result
    // is looked at. The statement below is declared later and so is finalized first, without which
    // sqlite3_close would refuse.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    if (result != SQLITE_OK)
        throw std::runtime_error("the save cannot be opened: " + std::string(sqlite3_errstr(result)));
    sqlite3_stmt* query = nullptr;
    // A file that the kill left before the table was made holds no save yet.
    if (sqlite3_prepare_v2(opened, "SELECT value FROM preferences WHERE key = 'userData'", -1, &query, nullptr) !=
        SQLITE_OK) {
        return std::nullopt;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(query, sqlite3_finalize);
    const int step = sqlite3_step(query);
    if (step == SQLITE_DONE) return std::nullopt;
    if (step != SQLITE_ROW) throw std::runtime_error("the save cannot be read: " + std::string(sqlite3_errmsg(opened)));
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query, 0));
    // A blob has no closing zero, so its length is passed along. The string copies the bytes
    // before the statement that owns them is finalized.
    return ParseJson(std::string(bytes, sqlite3_column_bytes(query, 0)));
}

Rewards RewardsIn(const Json& save) {
    Rewards rewards{{"matches", save.at("numberOfBattle").get<int>()}};
    const Json& currencies = save.at("currencyInventories");
    for (size_t type = 0; type < currencies.size(); ++type)
        rewards[fmt::format("currency {}", type)] = currencies[type].at("count").get<int>();
    const Json& inventories = save.at("garageInventories");
    for (size_t type = 0; type < inventories.size(); ++type) {
        // Entries with the same id add up: counts of 2 and 3 give 5.
        for (const Json& item : inventories[type].at("data"))
            rewards[fmt::format("item {} {}", type, item.at("id").get<std::string>())] += item.at("count").get<int>();
    }
    for (const Json& robot : save.at("ownedBots")) {
        rewards["robot " + robot.at("id").get<std::string>()] = 1;
        // Counted over all robots, so a part id fitted on two of them gives 2.
        for (const Json& part : robot.at("botParts")) ++rewards["fitted " + part.at("id").get<std::string>()];
    }
    const Json& claims = save.at("milestoneClaimed");
    for (size_t milestone = 0; milestone < claims.size(); ++milestone)
        rewards[fmt::format("milestone {}", milestone)] = claims[milestone].get<bool>();
    for (const Json& lesson : save.at("tutorialDatas")) rewards["lessons"] += lesson.at("flags").get<int>();
    return rewards;
}

void CheckHolds(const Playtest& test, const Rewards& before, const Rewards& now, const std::string& when) {
    for (const auto& [reward, amount] : before) {
        // A reward that is gone fails even if its amount was 0, while one that is new in `now` is
        // not looked at.
        const auto found = now.find(reward);
        test.Check(found != now.end() && found->second >= amount,
                   fmt::format("{} keeps {} at {} at least", when, reward, amount));
    }
}

}  // namespace gb
