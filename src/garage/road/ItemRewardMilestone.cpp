/*
 * Fills a reward tile with its picture and caption, and switches its button, check mark and extras
 * as the milestone's state changes. SetMilestoneItem sets the content and RefreshUIState the
 * state, so the latter can run again without the reward. Tiles differ in which optional handles
 * they have, and those handles decide which steps apply.
 */
#include "garage/road/ItemRewardMilestone.h"

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/cards/SkillUIItem.h"
#include "garage/inventory/Reward.h"
#include "garage/road/RewardsMilestonePopup.h"

namespace gb {

GB_COMPONENT(ItemRewardMilestone);

// A reward of type Part needs a record, as `partsDB` is dereferenced without a check from there
// on.
void ItemRewardMilestone::SetMilestoneItem(RewardsMilestonePopup& road, const Reward& reward, const PartsDB* partsDB) {
    GameManager& game = *road.handle.gameManager;
    claimButtonText->text = CopyText(CopyEnum::TROPHY_BUTTON_CLAIM);
    itemImage->sprite = game.asset->GetRewardParticleSprite(reward.rewardType, partsDB);
    // For the other types the record alone picks the caption: with one it is the blueprint tag,
    // without one the amount, so 50 scrap reads "X50".
    if (reward.rewardType != RewardType::Part) {
        textItemName->text =
            partsDB ? CopyText(CopyEnum::TROPHY_REWARDTYPE_TAG_BLUEPRINT) : Format("X{0}", reward.amount);
        return;
    }
    textItemName->text = CopyText(CopyEnum::TROPHY_REWARDTYPE_PART_TYPE, game.db->GetPartsCopy(*partsDB));
    // Only the icon is tested, so a tile that has it must have `skillUIItem` as well.
    if (bigRewardSkillIcon) {
        bigRewardSkillIcon->sprite = game.asset->GetSkillIcon(EnumName(partsDB->skill));
        skillUIItem->Init(road, partsDB, true);
    }
    // These two bodies have a picture of their own, which takes the place of the sprite. For other
    // ids both are off and the sprite stays.
    if (imgStain && imgShell) {
        imgStain->SetActive(partsDB->partsId == "B03");
        imgShell->SetActive(partsDB->partsId == "B02");
        itemImage->SetEnabled(!imgStain->IsActive() && !imgShell->IsActive());
    }
}

void ItemRewardMilestone::RefreshUIState(bool locked, bool claimable, bool claimed) {
    claimButton->Object()->SetActive(claimable);
    // Set both ways, so a button that was disabled by a press works again if the reward is still
    // claimable.
    claimButton->interactable = claimable;
    checkMarkAnim->SetActive(claimed);
    if (bigRewardSkillIcon) bigRewardSkillIcon->Object()->SetActive(!claimed);
    // The ribbon stands for both of its texts as well: a tile that has it must have `textNew` and
    // `textMonster`.
    if (!specialRewardRootNewRibbon) return;
    specialRewardRootNewRibbon->SetActive(locked);
    textNew->text = CopyText(CopyEnum::TROPHY_REWARDTYPE_TAG_NEW);
    textMonster->text = CopyText(CopyEnum::TROPHY_REWARDTYPE_TAG_MONSTER);
}

}  // namespace gb
