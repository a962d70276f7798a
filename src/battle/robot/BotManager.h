#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/bots/BotData.h"
#include "battle/bots/Grid.h"
#include "engine/core/Handle.h"

namespace gb {

class BotView;
class CharacterController;
class DBManager;
class ModelFactory;
class SceneObject;
class Template;
struct UserData;

/// The player's collection of robots, the making of their models, and the rules of where a part fits.
class BotManager {
public:
    /// Gives the starter robot to a player who owns none, and returns to the inventory whatever no longer fits a
    /// saved robot. The arguments must outlive it.
    void Init(UserData& inUserData, const DBManager& inDb, ModelFactory& inModelFactory);

    /// Adds the body's built-in part where it is missing. Does not save.
    void AddBotToCollection(std::shared_ptr<BotData> bot);
    void AddBotToCollection(const std::string& bodyId);
    /// The same robot with its built-in part, for a preview; the collection stays as it is.
    std::shared_ptr<BotData> GetBotDataForMilestone(std::shared_ptr<BotData> bot) const;

    /// The view shares `bot`. Throws std::runtime_error for a body that has no template.
    BotView* SpawnBot(std::shared_ptr<BotData> bot, SceneObject* container) const;
    /// Null when the part has no template.
    SceneObject* SpawnBotPart(const std::string& partsName, SceneObject* container, bool isLeftSide) const;

    /// A battle robot, as yet without a model, at the top of the scene.
    CharacterController* SpawnCharacter(const Template& prefab, bool isBot, int index);

    /// The parts that stick out of their side's grid or lie on an earlier part.
    std::vector<std::shared_ptr<BotPartInUse>> FindMisfits(const BotData& bot) const;

    // Grids. `source` is a part's shape, `dest` a side, and `startIndex` the cell under the shape's first.

    static bool CanFillGrid(int startIndex, const Grid& source, const Grid& dest);
    /// Leaves out what falls off the side.
    static Grid& FillGrid(int startIndex, const Grid& source, Grid& dest);
    /// Mirrored left to right, as a shape lies on the left flank.
    static Grid FlipGrid(const Grid& grid);
    /// Where a shape dropped on `index` starts: a little further left when it does not fit there.
    static int AdjustGridIndex(int index, const Grid& gridSlot, const Grid& gridUsage);
    Grid& RepopulateGrid(Grid& grid, const std::vector<std::shared_ptr<BotPartInUse>>& filler) const;
    static PartType ConvertSide(bool isLeftSide) { return isLeftSide ? PartType::Left : PartType::Right; }

    /// The last one spawned.
    Handle<CharacterController> characterController;

private:
    void AddFixedPart(BotData& bot) const;
    void TakeOffMisfits(BotData& bot);

    UserData* userData = nullptr;
    const DBManager* db = nullptr;
    Handle<ModelFactory> modelFactory;
};

}  // namespace gb
