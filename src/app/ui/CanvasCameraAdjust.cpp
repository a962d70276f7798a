/*
 * Adapts the camera once, on start, by the ratio of the screen size to the reference resolution.
 */
#include "app/ui/CanvasCameraAdjust.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(CanvasCameraAdjust);

void CanvasCameraAdjust::OnStart() {
    const Vec2 ratio = Screen::Size() / referenceResoultion;
    switch (relativeTo) {
        // A screen 2250 wide against a reference of 1125 doubles the orthographic size.
        case RelativeTo::Width: camera->orthographicSize *= ratio.x; break;
        case RelativeTo::Height: camera->orthographicSize *= ratio.y; break;
        case RelativeTo::Aspect:
            camera->aspect = 1;
            camera->Object()->SetLocalPosition(camera->Object()->LocalPosition() + UP * (1 - ratio.y));
            break;
    }
}

}  // namespace gb
