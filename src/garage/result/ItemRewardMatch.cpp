/*
 * Fills one reward tile with its picture, a count that runs up from 0 to the amount, and the
 * ribbon that replaces the count for first place's first prize.
 */
#include "garage/result/ItemRewardMatch.h"

#include "app/GameManager.h"
#include "app/config/Parameter.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/ui/UIManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(ItemRewardMatch);

void ItemRewardMatch::SetMatchRewardItem(GameManager& gameManager, int amount, SpriteRef image,
                                         bool isFirstPlaceFirstItem) {
    itemImage->sprite = std::move(image);
    // On the manager, so that the count reaches its end although the tile is hidden meanwhile.
    gameManager.ui->StartRoutine(
        gameManager.ui->NumberTicker(amountText, 0, amount, Parameter::MATCH_FINISH_REWARD_TICKER_DURATION));
    // Exactly one of the number and the ribbon is visible.
    amountText->Object()->SetActive(!isFirstPlaceFirstItem);
    rootFirstPlaceRibbon->SetActive(isFirstPlaceFirstItem);
    // Both ribbon texts are set for every tile, since the ribbon's root alone decides whether they
    // are seen.
    txtFirstPlaceRibbon->text = CopyText(CopyEnum::WINSCREEN_WINNER_REWARD_DESC_FIRSTPLACE);
    txtRewardRibbon->text = CopyText(CopyEnum::WINSCREEN_WINNER_REWARD_DESC_GRANDPRIZE);
}

}  // namespace gb
