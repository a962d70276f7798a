/*
 * Runs the skill tooltip, which has two pages: one that describes a skill and one that advises
 * fitting a part. ShowAt opens it, picks the page and places it, while SetSkillTooltip turns the
 * skill's config section into up to four attribute rows. isShow records whether it is open, so
 * that repeated calls to show or hide send one trigger. DoInit must come before ShowAt, which
 * needs the game manager for copy, icons and config.
 */
#include "garage/cards/SkillTooltipView.h"

#include <utility>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/copy/CopyText.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "battle/skills/SkillType.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/cards/SkillAttributeItem.h"

namespace gb {

GB_COMPONENT(SkillTooltipView);
GB_COMPONENT(SkillAttributeItem);

namespace {

// The range sits in a separate config section for each skill, under differing names, so it has to
// be picked by hand. Zero, for a skill not listed, hides the range row.
float RangeInTiles(const SkillConfig& config, SkillType skill) {
    switch (skill) {
        case SkillType::Crunch: return config.crunch.targetRangeInTile;
        case SkillType::RocketLauncher: return config.rocket.targetRangeInTile;
        case SkillType::Dash: return config.dash.rangeInTile;
        case SkillType::SonicWave: return config.sonicWaveConfig.targetRangeInTile;
        case SkillType::PoisonSting: return config.poisonSting.targetRangeInTile;
        case SkillType::Magnet: return config.magnet.rangeInTile;
        default: return 0;
    }
}

}  // namespace

void SkillTooltipView::DoInit(GameManager& inGameManager) {
    gameManager = &inGameManager;
    shouldEquipText->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_MONSTER_SKILL_TOOLTIP);
    closeButton->onClick.Listen(this, [this] { OnCloseButtonPressed(); });
}

void SkillTooltipView::ShowAt(const PartsDB* part, Vec3 chipPosition, Vec2 offset, bool side) {
    ShowTooltip();
    if (part) {
        SetSkillTooltip(gameManager->db->GetPartsCopy(*part), part->skill, side);
    } else {
        ShowSuggestToEquip();
    }
    // The position is set afresh on the chip before the offset is added, so offsets do not pile up
    // when the tooltip is opened again.
    Object()->SetPosition(chipPosition);
    Rect().SetAnchoredPosition(Rect().AnchoredPosition() + offset);
}

void SkillTooltipView::ShowTooltip() {
    // When already open, the content can change without replaying the entrance.
    if (std::exchange(isShow, true)) return;
    Object()->SetActive(true);
    anim->SetOnlyTrigger("Show");
}

void SkillTooltipView::HideTooltip() {
    // Does nothing when already closed, so it may be called repeatedly, as GaragePopup does on
    // each physics step with the pointer held.
    if (std::exchange(isShow, false)) anim->SetOnlyTrigger("Hide");
}

void SkillTooltipView::OnCloseButtonPressed() {
    gameManager->soundManager->PlaySFX(SFX::UI_buttonClose);
    HideTooltip();
}

void SkillTooltipView::ShowPage(bool hasSkill, bool side) {
    rootContent->SetActive(hasSkill);
    rootShouldEquip->SetActive(!hasSkill);
    // The arrow points back at the chip: down when the tooltip is above it, right when it stands
    // beside it.
    arrowBottom->SetActive(!side);
    arrowRight->SetActive(side);
}

void SkillTooltipView::ShowSuggestToEquip() {
    ShowPage(false, true);
}

void SkillTooltipView::SetSkillTooltip(const std::string& skillName, SkillType skillType, bool side) {
    const SkillConfig& config = gameManager->main->gameConfig.skillConfig;
    ShowPage(true, side);
    skillNameText->text = skillName;
    skillIcon->sprite = gameManager->asset->GetSkillIcon(EnumName(skillType));
    skillDescText->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_PART_SKILLDETAILS_DESC,
                                   gameManager->db->GetSkillDescCopy(skillType, config));
    const SkillSection* section = config.Find(skillType);
    // Without a section all four rows are hidden, while the name, icon and description stay.
    if (!section) return ShowAttributeItems(0, 0, 0, "");
    // The casts drop any fraction, so a cooldown of 7.5 would be shown as 7.
    ShowAttributeItems(static_cast<int>(section->cooldownInSec), static_cast<int>(section->energyConsumption),
                       static_cast<int>(RangeInTiles(config, skillType)), GetTargetTypeCopy(section->targetType));
}

std::string SkillTooltipView::GetTargetTypeCopy(TargetType target) {
    switch (target) {
        case TargetType::Single: return CopyText(CopyEnum::GARAGE_TAB_BUILD_PART_SKILLDETAILS_DESC_TARGETSINGLE);
        case TargetType::Area: return CopyText(CopyEnum::GARAGE_TAB_BUILD_PART_SKILLDETAILS_DESC_TARGETAREA);
        case TargetType::Self: return CopyText(CopyEnum::GARAGE_TAB_BUILD_PART_SKILLDETAILS_DESC_TARGETSELF);
    }
    // Reached for a value outside the three cases; the empty text hides the target row.
    return "";
}

void SkillTooltipView::ShowAttributeItems(int cooldown, int energyCost, int range, const std::string& targetType) {
    using enum CopyEnum;
    // Each attribute has a fixed row, so skillAttributeItems needs at least four entries or at()
    // throws.
    ShowAttribute(0, cooldown > 0, GARAGE_TAB_BUILD_PART_SKILLDETAILS_DESC_COOLDOWN,
                  CopyText(GARAGE_TAB_BUILD_PART_SKILLDETAILS_DESC_COOLDOWN_DESC, cooldown), "cooldown");
    ShowAttribute(1, energyCost > 0, GARAGE_TAB_BUILD_PART_SKILLDETAILS_DESC_ENERGY, std::to_string(energyCost),
                  "energy");
    ShowAttribute(2, range > 0, GARAGE_TAB_BUILD_PART_SKILLDETAILS_DESC_RANGE, std::to_string(range), "range");
    ShowAttribute(3, !targetType.empty(), GARAGE_TAB_BUILD_PART_SKILLDETAILS_DESC_TARGET, targetType, "target");
}

void SkillTooltipView::ShowAttribute(int row, bool isShown, CopyEnum name, const std::string& value, const char* icon) {
    SkillAttributeItem& item = *skillAttributeItems.at(row);
    item.Object()->SetActive(isShown);
    item.attributeName->text = CopyText(name);
    item.attributeStats->text = value;
    item.attributeIcon->sprite = gameManager->asset->GetSkillAttributeIcon(icon);
}

}  // namespace gb
