/*
 * Checks that names, texts and arenas the code relies on are really there. The References fixture
 * boots the game as far as the levels, so the tests use the loaded managers and not copies of the
 * data. One test compares the two languages row by row, one asks for the icons and colours whose
 * names are put together in code, and one sets up the two tutorial arenas. Arena and Breakables
 * serve the last of these, which depends on the order in which an arena lists its objects.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/ShellTest.h"
#include "app/assets/AssetManager.h"
#include "app/audio/Sounds.h"
#include "app/copy/CopyManager.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/util/Util.h"
#include "battle/arena/ObjectType.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/KillType.h"
#include "battle/skills/EffectType.h"
#include "engine/assets/Resources.h"
#include "engine/core/Color.h"

namespace gb {

namespace {

struct References : ShellTest {
    References() { BootToLevels(); }

    // Counts from the end of the map list, so 1 is the last map and 2 the one before it. Each call
    // creates a new arena. With 0, at() throws.
    StageManager& Arena(size_t fromEnd) const {
        const auto& maps = Game().offlineMatchManager->maps;
        return *maps.at(maps.size() - fromEnd)->Instantiate<StageManager>();
    }

    // Gives the database records of the objects that can be destroyed, in the order the arena
    // lists them. Erasing the rest keeps that order, and the tutorial test needs it to tell the
    // first target from the others.
    std::vector<StageObjectDB> Breakables(const StageManager& arena) const {
        std::vector<StageObjectDB> records;
        records.reserve(arena.activeObjects.size());
        for (const StageObject* object : arena.activeObjects)
            records.push_back(Game().db->GetStageObjectDB(object->objectType));
        std::erase_if(records, [](const StageObjectDB& record) { return record.actionType != ActionType::Destroy; });
        return records;
    }
};

TEST_F(References, EachTextHasTheSamePlacesInBothLanguages) {
    std::vector<std::string> english;
    std::vector<std::string> indonesian;
    CopyManager::LoadLanguageData(english, LangSupport::EN);
    CopyManager::LoadLanguageData(indonesian, LangSupport::ID);
    // The loop uses one index for both lists, so a difference in length has to stop the test here.
    ASSERT_EQ(english.size(), indonesian.size());
    for (size_t row = 0; row < english.size(); ++row) {
        EXPECT_FALSE(english[row].empty() || indonesian[row].empty()) << row;
        // The closing brace is left out so that a place with a format, such as {0:N0}, is found as
        // well. The check is whether a place occurs, not how often, so a translation may repeat it
        // or change the order.
        for (const char* place : {"{0", "{1", "{2"}) {
            EXPECT_EQ(english[row].find(place) == std::string::npos, indonesian[row].find(place) == std::string::npos)
                << english[row];
        }
    }
}

TEST_F(References, NamesThatCodeBuildsResolve) {
    AssetManager& asset = *Game().asset;
    for (const char* stat : {"health", "attack", "speed", "capacity"})
        EXPECT_TRUE(asset.GetStatAttributeIcon(stat)) << stat;
    for (const char* row : {"cooldown", "energy", "range", "target"})
        EXPECT_TRUE(asset.GetSkillAttributeIcon(row)) << row;
    // Takes the values from the enum itself, so a kill type added later fails here until it has an
    // icon.
    for (const KillType kill : Util::GetEnumValues<KillType>())
        EXPECT_TRUE(asset.GetKillLogIcon(kill)) << EnumName(kill);
    for (const EffectType effect : {EffectType::Shield, EffectType::StunDamage, EffectType::PoisonDamage}) {
        // GetDebuffIconSprite also fills in a background colour. It is not checked here, but the
        // call needs somewhere to put it.
        Color background;
        EXPECT_TRUE(asset.GetDebuffIconSprite(effect, background)) << EnumName(effect);
    }
    for (int id = 0; id < 4; ++id)
        EXPECT_TRUE(asset.GetPlayerIndicatorColor(id) && asset.GetBaseIndicatorColor(id)) << id;
}

TEST_F(References, TutorialArenasHoldWhatTheirLessonsWaitFor) {
    const StageManager& first = Arena(2);
    const StageManager& second = Arena(1);
    for (const StageManager* arena : {&first, &second}) {
        EXPECT_EQ(std::ranges::count(arena->activeObjects, ObjectType::Base,
                                     [](const auto& object) { return object->objectType; }),
                  4);
        EXPECT_FALSE(arena->patrolPos.empty());
    }
    // The big battery has to be the last object in the arena's list and not just somewhere in it.
    EXPECT_EQ(second.activeObjects.back()->objectType, ObjectType::BigBattery);

    const std::vector<StageObjectDB> objects = Breakables(first);
    // Guards the reads below, as objects[0] must exist before its boxes are compared.
    ASSERT_GE(objects.size(), 5u);
    // What the first target drops must fit in one load of the starter robot, whose room is the
    // body's capacity times the multiplier from the config.
    EXPECT_LE(objects[0].boxCount,
              Game().db->GetPartsDb("B01").capacity * test.Game().gameConfig.statsConfig.capacityMultiplier);
    int boxes = 0;
    // Starts at 1 because the first target was judged on its own. The others must come back after
    // being destroyed, and one round of them must yield more than 50 boxes.
    for (size_t i = 1; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i].respawnType, RespawnType::Respawn);
        boxes += objects[i].boxCount;
    }
    EXPECT_GT(boxes, 50);
}

}  // namespace

}  // namespace gb
