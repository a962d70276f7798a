#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace gb {

/// A whole texture stretched over the rectangle: a video, a downloaded picture. Without one it draws nothing.
class RawImage : public Graphic {
public:
    GB_DERIVED_FIELDS(Graphic, texture, preserveAspect);

    void Paint(CanvasPainter& painter) override;

    std::shared_ptr<Texture> texture;
    /// As large as fits, centred.
    bool preserveAspect = false;
};

}  // namespace gb
