#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/bots/BotData.h"
#include "engine/scene/Component.h"

namespace gb {

class BotManager;
class ClipPlayer;
class DBManager;
class ParticleSystem;
struct PartsDB;

/// A robot's model: the root of a body's template, on which it mounts the parts. It faces +z, and the ground is at
/// y = -0.5. docs/content.md tells how the grids lie.
class BotView : public Component {
public:
    /// One side's grid, with a mount point for each cell, row by row.
    struct BotViewSlot {
        GB_FIELDS(col, row, slots);

        int col = 0;
        int row = 0;
        std::vector<Handle<SceneObject>> slots;
    };

    /// A piece of the body that shows until a mounted part takes its place. Those of type `Body` always stay, and
    /// are listed so that their clips play.
    struct DefaultPart {
        GB_FIELDS(type, model, isLeftSide);

        PartType type = PartType::Body;
        Handle<SceneObject> model;
        bool isLeftSide = false;
    };

    GB_FIELDS(topSlots, bottomSlots, frontSlots, backSlots, rightSlots, leftSlots, defaultPart);

    void Init(const BotManager& inBotManager, const DBManager& inDb, std::shared_ptr<BotData> inBotData);
    /// Mounts the parts of `botData` afresh. A bounce swells the last one by `bounceScale` and back in `duration`.
    void RefreshView(bool bounceLastPart, float bounceScale, float duration);

    /// Null for a type that is no side.
    const BotViewSlot* GetSlot(PartType type, bool isLeftSide) const;
    bool IsDefaultPart(const SceneObject* model) const;

    /// On every piece that has such a clip.
    void TriggerAnimation(std::string_view clip, bool loop, float speed = 1);
    void TriggerQueueAnimation(std::string_view clip, bool loop, float speed = 1);
    bool IsPlayingAnimation(std::string_view clip) const;

    /// Skills are counted from 0, in mount order.
    void ShowSkillMuzzle(int skillIndex);
    /// Where the skill's projectiles start. Throws std::out_of_range for a skill that the robot lacks.
    SceneObject* GetSkillPart(int skillIndex) const;

    std::shared_ptr<BotData> botData;

private:
    struct Piece {
        Handle<SceneObject> model;
        Handle<ClipPlayer> clips;
    };

    void Strip();
    void AddPiece(SceneObject* model);
    void Mount(const BotPartInUse& part);
    void AddSkill(SceneObject* model);
    void HideReplacedDefaults(const BotPartInUse& part, const PartsDB& record);
    bool IsReplacedOnFront(const SceneObject& model, const BotPartInUse& part, const PartsDB& record) const;
    std::vector<ClipPlayer*> PlayersOf(std::string_view clip) const;

    BotViewSlot topSlots;
    BotViewSlot bottomSlots;
    BotViewSlot frontSlots;
    BotViewSlot backSlots;
    BotViewSlot rightSlots;
    BotViewSlot leftSlots;
    std::vector<DefaultPart> defaultPart;

    const BotManager* botManager = nullptr;
    const DBManager* db = nullptr;
    /// The default parts, then the mounted ones.
    std::vector<Piece> partList;
    std::vector<Handle<SceneObject>> skillPart;
    std::map<int, Handle<ParticleSystem>> skillMuzzleParticle;
};

}  // namespace gb
