/*
 * Fills the panel from a robot's record and its part list. Show works everything out afresh, so it
 * has to be called again after a part is fitted or removed. The number of skill chips it leaves
 * filled is what IsFullOfSkills answers from, and the build view relies on that to refuse one more
 * skilled part. RefreshText sets only the fixed labels.
 */
#include "garage/build/StatsPanel.h"

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/assets/AssetManager.h"
#include "app/config/BattleConfigs.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "battle/bots/BotData.h"
#include "battle/skills/SkillType.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/cards/PartStats.h"
#include "garage/cards/SkillUIItem.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/InventoryView.h"

namespace gb {

GB_COMPONENT(StatsPanel);

namespace {

// For display only; the body's speed and the parts' share are both multiplied, so the two numbers
// stay comparable.
constexpr float SPEED_SCALE = 10;

void ShowStat(const StatsPanel::Stat& stat, float own, float added) {
    stat.value->text = PartStats::Number(own);
    stat.increase->text = PartStats::Increase(added);
    // The increase is hidden unless it is above zero, so a stat that the parts do not raise shows
    // the body's value alone.
    stat.increase->Object()->SetActive(added > 0);
}

}  // namespace

void StatsPanel::RefreshText() {
    damage.label->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_MONSTER_STAT_DAMAGE);
    health.label->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_MONSTER_STAT_HEALTH);
    speed.label->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_MONSTER_STAT_SPEED);
    capacity.label->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_MONSTER_STAT_CAPACITY);
    textSkillLabel->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_MONSTER_SKILL);
}

void StatsPanel::Show(GaragePopup& garage, const BotData& bot, bool animateLastSkill) {
    const DBManager& db = *garage.handle.gameManager->db;
    const StatsConfig& config = garage.handle.main->gameConfig.statsConfig;
    const PartsDB& body = db.GetPartsDb(bot.id);
    textBotName->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_MONSTER_TYPE, db.GetPartsCopy(body));
    textBotRarity->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_MONSTER_RARITY, db.GetRarityCopy(body));
    textBotRole->text = db.GetRoleCopy(body);

    const PartStats own = PartStats::Of(body, config);
    PartStats added;
    for (const auto& part : bot.botParts) added += PartStats::Of(db.GetPartsDb(part->id), config);
    ShowStat(damage, own.attack, added.attack);
    ShowStat(health, own.health, added.health);
    ShowStat(speed, own.speed * SPEED_SCALE, added.speed * SPEED_SCALE);
    ShowStat(capacity, own.capacity, added.capacity);
    ShowSkills(garage, bot, animateLastSkill);
}

void StatsPanel::ShowSkills(GaragePopup& garage, const BotData& bot, bool animateLastSkill) {
    GameManager& game = *garage.handle.gameManager;
    // Must be reset before the loop, where IsFullOfSkills reads it; a count left over from a full
    // panel would make the loop skip every part.
    skillCount = 0;
    for (const auto& part : bot.botParts) {
        const PartsDB& record = game.db->GetPartsDb(part->id);
        // Once the chips are used up, further skilled parts are passed over, which keeps the index
        // below within the list.
        if (record.skill == SkillType::None || IsFullOfSkills()) continue;
        const SkillChip& chip = skills[skillCount++];
        chip.image->sprite = game.asset->GetSkillIcon(record.partsName);
        chip.item->Init(garage, &record, true);
        // Only the part at the end of the list can pop in, and only if it has a skill and found a
        // free chip.
        chip.anim->SetOnlyTrigger(animateLastSkill && part == bot.botParts.back() ? "Show" : "Active");
    }
    // Empties the chips that are left: with 3 chips and 1 skill, those at 1 and 2 are given no
    // record and hidden.
    for (size_t i = skillCount; i < skills.size(); ++i) {
        skills[i].item->Init(garage, nullptr, true);
        skills[i].anim->SetOnlyTrigger("Hide");
    }
}

}  // namespace gb
