/*
 * Prepares the data that robot tests build on and offers short ways to make parts and whole
 * robots. The database and the model factory are initialized before the bot manager, which is
 * given both.
 */
#pragma once

#include "app/assets/AssetManager.h"
#include "app/copy/CopyManager.h"
#include "app/db/DBManager.h"
#include "app/save/UserData.h"
#include "battle/robot/BotManager.h"
#include "battle/robot/BotView.h"
#include "battle/robot/ModelFactory.h"
#include "engine/assets/ZipSource.h"
#include "support/EngineTest.h"

namespace gb {

/// The shipped database and models behind a BotManager, for a new player.
class RobotTest : public EngineTest {
protected:
    RobotTest() {
        db.Init(ZipSource(ContentFolder() / "Bundle/default/db").Read("db.json"));
        factory->Init(assets);
        bots.Init(user, db, *factory);
    }

    // The placement is looked up in the database, so a test names only the part, its slot and its
    // side.
    std::shared_ptr<BotPartInUse> Part(const std::string& id, int slotIndex, bool isLeftSide = false) const {
        return std::make_shared<BotPartInUse>(id, db.GetPartsDb(id).placement, isLeftSide, slotIndex);
    }

    /// The body with its built-in part, and then these.
    std::shared_ptr<BotData> Robot(const std::string& bodyId,
                                   const std::vector<std::shared_ptr<BotPartInUse>>& parts = {}) const {
        auto bot = bots.GetBotDataForMilestone(std::make_shared<BotData>(bodyId));
        bot->botParts.insert(bot->botParts.end(), parts.begin(), parts.end());
        return bot;
    }

    // Declared before the database, whose construction takes it.
    CopyManager copy;
    DBManager db{copy};
    AssetManager assets;
    UserData user;
    // Can be loaded in an initializer because the engine belongs to the base class and exists
    // already.
    ModelFactory* factory = Resources::Load<Template>("Prefab/ModelFactory")->Instantiate<ModelFactory>();
    BotManager bots;
};

}  // namespace gb
