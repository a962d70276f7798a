/*
 * Brings a save in line with the running game. Init resets a first run's counters and notices a
 * change of version, while FitTo checks ids against the database and repairs indexes and enums.
 * Ids that the database does not know are logged by FindOrWarn and dropped by its callers.
 */
#include "app/save/UserData.h"

#include <algorithm>

#include "app/db/DBManager.h"
#include "engine/core/Log.h"

namespace gb {

namespace {

const PartsDB* FindOrWarn(const DBManager& db, const std::string& id) {
    const PartsDB* part = db.FindPartsDb(id);
    if (!part) Log::Warning("The save names the part \"{}\", which the game no longer has; it is left out.", id);
    return part;
}

bool IsBody(const PartsDB* part) {
    return part && part->placement == PartType::Body;
}

void FitParts(BotData& bot, const DBManager& db) {
    // A body is dropped here even if the database knows it, since it is the robot itself and not
    // something mounted on one.
    std::erase_if(bot.botParts, [&](const auto& mounted) {
        const PartsDB* part = FindOrWarn(db, mounted->id);
        return !part || IsBody(part);
    });
    // Must follow the erase: the ids still in the list are those that the database was just seen
    // to have.
    for (const auto& mounted : bot.botParts) {
        mounted->placement = db.GetPartsDb(mounted->id).placement;
        mounted->slotIndex = std::max(mounted->slotIndex, 0);
    }
}

}  // namespace

void UserData::Init(bool firstTimePlaying, const std::string& currentVersion) {
    if (firstTimePlaying) {
        currentUsedBot = testVal = playerValue = playerPoint = guildID = 0;
        lastPlayedTime = qaBufferTime = 0;
        SetVersionStatus(false, currentVersion);
    }
    isFirstTime = firstTimePlaying;
    // On a first run the version was stored just above, so this does not match and updateUser
    // stays false.
    if (lastVersion != currentVersion) SetVersionStatus(true, currentVersion);
}

void UserData::SetVersionStatus(bool inUpdateUser, const std::string& version) {
    updateUser = inUpdateUser;
    lastVersion = version;
}

void UserData::FitTo(const DBManager& db) {
    const bool hasCurrent = currentUsedBot >= 0 && currentUsedBot < std::ssize(ownedBots);
    // Remembers the robot itself, because erasing shifts the indexes: if robot 2 is in use and
    // robot 0 is dropped, it is found again at 1.
    const std::shared_ptr<BotData> current = hasCurrent ? ownedBots[currentUsedBot] : nullptr;
    std::erase_if(ownedBots, [&](const auto& bot) { return !IsBody(FindOrWarn(db, bot->id)); });
    for (const auto& bot : ownedBots) FitParts(*bot, db);
    if (const auto kept = std::ranges::find(ownedBots, current); kept != ownedBots.end()) {
        currentUsedBot = static_cast<int>(kept - ownedBots.begin());
    }
    // Covers a current robot that was dropped or never valid. With no robots left, the minimum is
    // -1 and the index becomes 0, so check the list before using it.
    currentUsedBot = std::max(0, std::min(currentUsedBot, static_cast<int>(ownedBots.size()) - 1));

    for (GarageInventory& inventory : garageInventories) {
        std::erase_if(inventory.data, [&](const GarageInventoryData& item) { return !FindOrWarn(db, item.id); });
    }
    std::erase_if(blueprintPools, [&](const std::string& id) { return !FindOrWarn(db, id); });
    std::erase_if(newPartList, [](PartType type) { return type <= PartType::Body || type > PartType::Side; });
    if (userSetting.joystickMode != JoystickMode::Static) userSetting.joystickMode = JoystickMode::Dynamic;
}

}  // namespace gb
