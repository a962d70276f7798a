/*
 * Fills the block of part facts that the cards share. Show writes the texts, tag and shape, then
 * takes one of two branches: a part with a skill gets its icon and description, and a part without
 * one gets stat rows from ShowStats. The copy rows come from the caller, so one block serves
 * several screens.
 */
#include "garage/cards/PartDetails.h"

#include <string>
#include <utility>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/assets/AssetManager.h"
#include "app/copy/CopyText.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "battle/robot/BotManager.h"
#include "battle/skills/SkillType.h"
#include "engine/core/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/cards/PartStats.h"
#include "garage/cards/ShapePicture.h"
#include "garage/cards/StatsInfoItem.h"

namespace gb {

GB_COMPONENT(PartDetails);
GB_COMPONENT(StatsInfoItem);

void PartDetails::Show(GameManager& game, const PartsDB& part, const Wording& wording, bool isMirrored) {
    itemName->text = CopyText(wording.name, game.db->GetPartsCopy(part));
    txtItemRarity->text = CopyText(wording.rarity, game.db->GetRarityCopy(part));
    // The sprite name is built from the enum name, so a rarity called Rare would need a sprite
    // tag_rare.
    rarityTag->sprite = game.asset->GetUiFromAtlas("tag_" + ToLower(EnumName(part.rarity)));
    const std::string slot = game.db->GetItemSlotCopy(part);
    slotLabel->text = wording.slot ? CopyText(*wording.slot, slot) : slot;
    statsLabel->text = CopyText(wording.stats);
    skillLabel->text = CopyText(wording.skill);
    shape->SetData(isMirrored ? BotManager::FlipGrid(part.grid) : part.grid);

    const bool hasSkill = part.skill != SkillType::None;
    statusInfo->SetActive(!hasSkill);
    skillInfo->SetActive(hasSkill);
    if (!hasSkill) return ShowStats(game, part, wording.speedScale);
    skillImage->sprite = game.asset->GetSkillIcon(part.partsName);
    // The description is an optional handle, so a layout may omit it and still get the icon.
    if (!skillDescText) return;
    skillDescText->text =
        CopyText(wording.skillDescription, game.db->GetSkillDescCopy(part.skill, game.main->gameConfig.skillConfig));
}

void PartDetails::ShowStats(GameManager& game, const PartsDB& part, float speedScale) {
    const PartStats stats = PartStats::Of(part, game.main->gameConfig.statsConfig);
    // With the default scale of 10, a speed of 1.5 becomes 15 and reads +15.
    const std::pair<const char*, float> rows[] = {{"health", stats.health},
                                                  {"attack", stats.attack},
                                                  {"speed", stats.speed * speedScale},
                                                  {"capacity", stats.capacity}};
    // Rows are reused from part to part, so leftovers of the last one are switched off first.
    for (const auto& item : statsInfoItems) item->Object()->SetActive(false);
    size_t shown = 0;
    for (const auto& [key, value] : rows) {
        // A zero stat takes no row: with only attack and speed above zero, they fill rows 0 and 1.
        if (value <= 0) continue;
        StatsInfoItem& item = *statsInfoItems.at(shown++);
        item.Object()->SetActive(true);
        item.SetInfo(PartStats::Increase(value));
        item.SetImage(game.asset->GetStatAttributeIcon(key));
    }
}

}  // namespace gb
