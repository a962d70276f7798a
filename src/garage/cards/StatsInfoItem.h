/*
 * Holds one icon and text pair for a stat, which PartDetails::ShowStats switches on and fills.
 */
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gb {

/// One row of a part's stats.
class StatsInfoItem : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(infoImage, infoText);

    // Takes its text by value, so that a caller's temporary can be moved on instead of copied.
    void SetInfo(std::string text) { infoText->text = std::move(text); }
    void SetImage(SpriteRef sprite) { infoImage->sprite = std::move(sprite); }

private:
    Handle<Image> infoImage;
    Handle<Text> infoText;
};

}  // namespace gb
