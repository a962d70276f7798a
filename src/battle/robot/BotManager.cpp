/*
 * Keeps the player's robots valid and creates the objects that show them. Init stores the
 * collaborators that the other methods rely on, so it has to run first; it then repairs the saved
 * robots against the current part data. FindMisfits replays a robot's parts on empty grids, and
 * TakeOffMisfits removes whatever it reports. Models come from the model factory, and a spawned
 * BotView keeps a pointer back to this manager, which must outlive it.
 */
#include "battle/robot/BotManager.h"

#include <algorithm>
#include <map>

#include "app/config/Parameter.h"
#include "app/db/DBManager.h"
#include "app/save/UserData.h"
#include "battle/robot/BotView.h"
#include "battle/robot/CharacterController.h"
#include "battle/robot/ModelFactory.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace gb {
namespace {

constexpr char STARTER_BODY[] = "B01";

// Without any inventories the part is not recorded. A part that has no entry yet gets one at the
// end, and insert's result is kept because the count is raised through it.
void ReturnToInventory(UserData& userData, const std::string& partId) {
    if (userData.garageInventories.empty()) return;
    auto& items = userData.garageInventories[static_cast<size_t>(GarageInventoryType::Part)].data;
    auto item = std::ranges::find(items, partId, &GarageInventoryData::id);
    if (item == items.end()) item = items.insert(item, {.id = partId});
    ++item->count;
}

}  // namespace

void BotManager::Init(UserData& inUserData, const DBManager& inDb, ModelFactory& inModelFactory) {
    userData = &inUserData;
    db = &inDb;
    modelFactory = &inModelFactory;
    for (const auto& bot : userData->ownedBots) TakeOffMisfits(*bot);
    if (userData->ownedBots.empty()) AddBotToCollection(STARTER_BODY);
    // The starter robot has to be added first: with an empty collection the upper bound would be
    // -1, below the lower one. With 3 robots, a saved index of 5 becomes 2.
    const int last = static_cast<int>(userData->ownedBots.size()) - 1;
    userData->currentUsedBot = std::clamp(userData->currentUsedBot, 0, last);
}

void BotManager::AddBotToCollection(std::shared_ptr<BotData> bot) {
    AddFixedPart(*bot);
    userData->ownedBots.push_back(std::move(bot));
}

void BotManager::AddBotToCollection(const std::string& bodyId) {
    AddBotToCollection(std::make_shared<BotData>(BotData{.id = bodyId}));
}

// Changes the robot that is passed in and returns the same pointer, not a copy.
std::shared_ptr<BotData> BotManager::GetBotDataForMilestone(std::shared_ptr<BotData> bot) const {
    AddFixedPart(*bot);
    return bot;
}

// Can be called repeatedly, since a robot that already has a part with this id is left alone. A
// blank id in the record means that the body has no built-in part.
void BotManager::AddFixedPart(BotData& bot) const {
    const FixedPartDB* fixed = db->GetFixedPartDb(bot.id);
    if (!fixed || fixed->partId.find_first_not_of(" \t\r\n") == std::string::npos) return;
    if (std::ranges::any_of(bot.botParts, [&](const auto& part) { return part->id == fixed->partId; })) return;
    bot.botParts.push_back(std::make_shared<BotPartInUse>(BotPartInUse{
        .id = fixed->partId,
        .placement = db->GetPartsDb(fixed->partId).placement,
        .isLeftSide = fixed->isLeftSide,
        .slotIndex = fixed->slotId,
        .isFixedPart = true,
    }));
}

void BotManager::TakeOffMisfits(BotData& bot) {
    // A built-in part follows its record, so a saved robot takes over a changed slot before the
    // fit is tested.
    if (const FixedPartDB* fixed = db->GetFixedPartDb(bot.id)) {
        for (const auto& part : bot.botParts) {
            if (part->isFixedPart && part->id == fixed->partId) part->slotIndex = fixed->slotId;
        }
    }
    for (const auto& part : FindMisfits(bot)) {
        Log::Warning("The part {} no longer fits the saved robot {}; it is taken off.", part->id, bot.id);
        // A built-in part comes with the body, not from the inventory, so it is not credited.
        if (!part->isFixedPart) ReturnToInventory(*userData, part->id);
        std::erase(bot.botParts, part);
    }
}

// Parts are placed in their saved order and only those that fit occupy cells, so of two that
// overlap the later one is reported. Parts without a side or a record are reported too.
std::vector<std::shared_ptr<BotPartInUse>> BotManager::FindMisfits(const BotData& bot) const {
    // Only a body's template knows the sizes of its sides.
    SceneObject* body = modelFactory->InstantiateBotModel(PartType::Body, bot.id, nullptr);
    const BotView* view = body->Get<BotView>();
    std::map<const BotView::BotViewSlot*, Grid> sides;
    const auto place = [&](const BotPartInUse& part) {
        const BotView::BotViewSlot* side = view->GetSlot(part.placement, part.isLeftSide);
        const PartsDB* record = db->FindPartsDb(part.id);
        if (!side || !record || part.slotIndex < 0) return false;
        // On the left flank slotIndex marks the shape's right column, so the start moves left by
        // the width less one: a shape 2 wide at slot 3 starts at 2.
        const bool isMirrored = side == view->GetSlot(PartType::Left, true);
        const Grid shape = isMirrored ? FlipGrid(record->grid) : record->grid;
        const int start = isMirrored ? part.slotIndex - (shape.col - 1) : part.slotIndex;
        // One grid per side, created when its first part arrives. The slot's address is the key,
        // so parts of type Side and Left share the left grid.
        Grid& taken = sides.try_emplace(side, side->col, side->row).first->second;
        if (!CanFillGrid(start, shape, taken)) return false;
        FillGrid(start, shape, taken);
        return true;
    };
    std::vector<std::shared_ptr<BotPartInUse>> misfits;
    for (const auto& part : bot.botParts) {
        if (!place(*part)) misfits.push_back(part);
    }
    // The body was instantiated only to be measured.
    body->Destroy();
    return misfits;
}

BotView* BotManager::SpawnBot(std::shared_ptr<BotData> bot, SceneObject* container) const {
    auto* view = modelFactory->InstantiateBotModel(PartType::Body, bot->id, container)->Get<BotView>();
    view->Init(*this, *db, std::move(bot));
    return view;
}

CharacterController* BotManager::SpawnCharacter(const Template& prefab, bool isBot, int index) {
    characterController = prefab.Instantiate<CharacterController>();
    const std::string kind = isBot ? Parameter::DEFAULT_ENEMY_NAME : Parameter::DEFAULT_PLAYER_NAME;
    characterController->Object()->name = kind + "-" + std::to_string(index);
    return characterController;
}

SceneObject* BotManager::SpawnBotPart(const std::string& partsName, SceneObject* container, bool isLeftSide) const {
    return modelFactory->InstantiateBotModelFromAsset(partsName, container, isLeftSide);
}

}  // namespace gb
