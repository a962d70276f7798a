#include "engine/render/ModelView.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewContents.h"
#include "engine/render/ViewPainter.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasPainter.h"

namespace gb {

GB_COMPONENT(ModelView);

void ModelView::Paint(CanvasPainter& painter) {
    const Area area = Rect().LocalArea();
    if (!painter.WouldShow(area)) return;
    const ViewContents contents(Object());
    if (!contents.camera) return;

    // At its resting size, so that a view that pops in is scaled like any picture, outlines and all.
    Renderer& renderer = Renderer::Instance();
    const Vec2 pixels = glm::max(glm::round(area.size * renderer.PixelScale()), 1.0f);
    const Mat4 placement = PlacementWithin(Object(), *contents.camera->Object());
    renderer.Views().Paint(contents, Viewpoint(*contents.camera, placement, pixels, renderer.PixelScale()), target);
    painter.Quad(area, color, target.GetTexture().get(), target.Uv());
}

}  // namespace gb
