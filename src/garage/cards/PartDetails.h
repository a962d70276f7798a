#pragma once

#include <optional>
#include <vector>

#include "app/copy/CopyEnum.h"
#include "engine/scene/Component.h"

namespace gb {

class GameManager;
class Image;
class ShapePicture;
class StatsInfoItem;
class Text;
struct PartsDB;

/// What every card says of a part: its name, rarity, slot and shape, and its skill or else its stats.
class PartDetails : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(itemName, txtItemRarity, rarityTag, slotLabel, statsLabel, skillLabel, skillDescText, shape, statusInfo,
              skillInfo, skillImage, statsInfoItems);

    /// Each place that shows a part has its own rows in the copy table. The first three are filled in; without `slot`
    /// the slot's name stands alone.
    struct Wording {
        CopyEnum name;
        CopyEnum rarity;
        CopyEnum skillDescription;
        CopyEnum stats;
        CopyEnum skill;
        std::optional<CopyEnum> slot;
        /// Speeds are shown in tenths, except on the trophy road.
        float speedScale = 10;
    };

    void Show(GameManager& game, const PartsDB& part, const Wording& wording, bool isMirrored = false);

private:
    void ShowStats(GameManager& game, const PartsDB& part, float speedScale);

    Handle<Text> itemName;
    Handle<Text> txtItemRarity;
    /// Behind the rarity, in its colour.
    Handle<Image> rarityTag;
    Handle<Text> slotLabel;
    Handle<Text> statsLabel;
    Handle<Text> skillLabel;
    OptionalHandle<Text> skillDescText;
    Handle<ShapePicture> shape;
    Handle<SceneObject> statusInfo;
    Handle<SceneObject> skillInfo;
    Handle<Image> skillImage;
    std::vector<Handle<StatsInfoItem>> statsInfoItems;
};

}  // namespace gb
