#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace gb {

/// A partly filled image grows from its left edge, or sweeps clockwise round from the top.
GB_ENUM(Fill, None, FromLeft, Clockwise);

/// A sprite, or plain colour when there is none. A sprite with a border is sliced: its corners keep their size, and
/// shrink only where the rectangle is too small for them.
class Image : public Graphic {
public:
    GB_DERIVED_FIELDS(Graphic, sprite, preserveAspect, tiled, spriteScale, hollow, opaque, fill, fillAmount);

    void Paint(CanvasPainter& painter) override;
    /// Without a `size`, an axis that is not stretched takes the sprite's.
    void ReadTemplate(const Element& element) override;

    SpriteRef sprite;
    /// Shown instead while set: a button's pressed look.
    SpriteRef overrideSprite;
    /// As large as fits, centred.
    bool preserveAspect = false;
    /// Repeats the sprite from the bottom left.
    bool tiled = false;
    /// Scales the border of a sliced sprite, and the tiles of a tiled one.
    float spriteScale = 1;
    /// Leaves out the middle of a sliced sprite, which saves drawing the empty inside of a frame.
    bool hollow = false;
    /// Promises that the sprite hides all behind it, which makes a backdrop cheaper to draw.
    bool opaque = false;
    Fill fill = Fill::None;
    float fillAmount = 1;
};

}  // namespace gb
