#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace gb {

class GameManager;
class Image;
class RectTransform;
class Text;

/// One reward tile of the result screen.
class ItemRewardMatch : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(itemImage, amountText, rootFirstPlaceRibbon, txtFirstPlaceRibbon, txtRewardRibbon, rootTransform,
              blockBlueprint);

    /// Counts up to the amount; first place's first prize wears a ribbon instead.
    void SetMatchRewardItem(GameManager& gameManager, int amount, SpriteRef image, bool isFirstPlaceFirstItem);

    Handle<RectTransform> rootTransform;
    Handle<SceneObject> blockBlueprint;

private:
    Handle<Image> itemImage;
    Handle<Text> amountText;
    Handle<SceneObject> rootFirstPlaceRibbon;
    Handle<Text> txtFirstPlaceRibbon;
    Handle<Text> txtRewardRibbon;
};

}  // namespace gb
