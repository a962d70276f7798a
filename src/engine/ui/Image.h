#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace gb {

/// The edge that a partly filled image grows from, or the way it sweeps round from the top.
GB_ENUM(Fill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

/// A sprite, or plain colour when there is none. A sprite with a border is sliced: its corners keep their size, and
/// shrink only where the rectangle is too small for them.
class Image : public Graphic {
public:
    GB_DERIVED_FIELDS(Graphic, sprite, preserveAspect, tiled, spriteScale, hollow, opaque, fill, fillAmount);

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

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
