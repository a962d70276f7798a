/*
 * Converts world points to canvas coordinates and creates extra canvases.
 */
#include <stdexcept>

#include "app/util/Util.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace gb::Util {

Vec2 GetUIPosition(Vec3 worldPosition, const RectTransform& canvas) {
    const Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("no camera shows the world");
    // The viewport runs from 0 to 1, so subtracting a half moves the origin to the centre. On an
    // 800 by 600 canvas, (0.75, 0.5) becomes (200, 0).
    return (Vec2(camera->WorldToViewport(worldPosition)) - 0.5f) * canvas.Size();
}

SceneObject* CreateCanvas(const std::string& name) {
    auto canvas = std::make_unique<Canvas>();
    canvas->sortOrder = 10;
    canvas->referenceResolution = Vec2(600);
    canvas->matchHeight = 0.5f;
    SceneObject* object = SceneObject::Create(name);
    // The scene object takes ownership of the canvas.
    object->Add(std::move(canvas));
    return object;
}

}  // namespace gb::Util
