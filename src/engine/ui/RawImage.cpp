/*
 * Hands the painter a single quad for the shared texture, fitted to the texture's proportions when
 * asked.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasPainter.h"

namespace gb {

GB_COMPONENT(RawImage);

void RawImage::Paint(CanvasPainter& painter) {
    if (!texture) return;
    const Area area = Rect().LocalArea();
    painter.Quad(preserveAspect ? area.Fitted(Vec2(texture->Width(), texture->Height())) : area, color, texture.get());
}

}  // namespace gb
