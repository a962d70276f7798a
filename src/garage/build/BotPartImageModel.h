#pragma once

#include "garage/cards/ShapePicture.h"

namespace gb {

class Image;

/// The part that follows the finger: its shape, as large as the grid's cells, with its picture on top.
class BotPartImageModel : public ShapePicture {
public:
    GB_DERIVED_FIELDS(ShapePicture, image);

    Handle<Image> image;
};

}  // namespace gb
