#pragma once

#include <string>
#include <vector>

#include "battle/arena/ObjectType.h"
#include "battle/bots/Grid.h"
#include "battle/skills/SkillType.h"
#include "garage/inventory/PartType.h"

namespace gb {

GB_ENUM(Rarity, Common, Rare, Epic, Legendary);

/// A robot part or body. Its stats count once multiplied by StatsConfig.
struct PartsDB {
    GB_FIELDS(partsId, partsName, placement, health, attack, speed, capacity, energy, skill, material, grid, rarity);

    /// Its letter tells the family: "B01" is a body, "A03" a skill part, "S11" any other.
    std::string partsId;
    /// What sprites, models and copy keys call it.
    std::string partsName;
    PartType placement = PartType::Body;
    float health = 0;
    float attack = 0;
    float speed = 0;
    float capacity = 0;
    float energy = 0;
    SkillType skill = SkillType::None;
    /// The cost of researching it, in scrap.
    int material = 0;
    Grid grid;
    Rarity rarity = Rarity::Common;
};

/// The part built into a body.
struct FixedPartDB {
    GB_FIELDS(bodyId, partId, slotId, isLeftSide);

    std::string bodyId;
    std::string partId;
    int slotId = 0;
    bool isLeftSide = false;
};

struct StageObjectDB {
    GB_FIELDS(objectType, boxCount, actionType, respawnType, radius, respawnCooldown);

    ObjectType objectType = ObjectType::Tree;
    int boxCount = 0;
    ActionType actionType = ActionType::Destroy;
    RespawnType respawnType = RespawnType::Respawn;
    float radius = 0;
    float respawnCooldown = 0;
};

struct BlueprintPoolDB {
    GB_FIELDS(id, poolCount);

    std::string id;
    int poolCount = 0;
};

struct ExampleDB {
    GB_FIELDS(id, baseEarning);

    int id = 0;
    int baseEarning = 0;
};

struct DBWrapper {
    GB_FIELDS(exampleDBs, stageObjectDbs, partsDbs, fixedPartDbs, blueprintPoolDbs);

    std::vector<ExampleDB> exampleDBs;
    /// By ObjectType.
    std::vector<StageObjectDB> stageObjectDbs;
    std::vector<PartsDB> partsDbs;
    std::vector<FixedPartDB> fixedPartDbs;
    std::vector<BlueprintPoolDB> blueprintPoolDbs;
};

}  // namespace gb
