/*
 * Maps points to what a camera sees, and keeps the live cameras in the order in which they were
 * enabled. A camera below a ModelView works in that view's space and size, any other in the
 * world's space and the screen's size.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/ModelView.h"
#include "engine/render/ViewContents.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/ComponentType.h"

namespace gb {
namespace {

std::vector<Camera*> liveCameras;

SceneObject* ViewOf(const Camera& camera) {
    const ModelView* view = camera.Object()->GetInParents<ModelView>();
    return view ? view->Object() : nullptr;
}

}  // namespace

GB_COMPONENT(Camera);

Camera* Camera::Main() {
    for (auto camera = liveCameras.rbegin(); camera != liveCameras.rend(); ++camera) {
        if (!ViewOf(**camera)) return *camera;
    }
    return nullptr;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    SceneObject* view = ViewOf(*this);
    if (view) point = view->WorldToLocal(point);
    const Viewpoint viewpoint(*this, PlacementWithin(view, *Object()), view ? view->Rect().Size() : Screen::Size(), 1);
    const Vec4 clip = viewpoint.toClip * Vec4(point, 1);
    // Clip space runs from -1 to 1 after the division, so x = 1 at w = 2 gives 0.75. With w = 0
    // there is nothing to divide by, and the middle stands in.
    return {clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f, viewpoint.DistanceAhead(point)};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec2 fraction = WorldToViewport(point);
    SceneObject* view = ViewOf(*this);
    if (!view) return fraction * Screen::Size();
    const Area area = view->Rect().LocalArea();
    // The fraction becomes a spot in the view's rectangle, which its object then places on the
    // screen.
    return view->LocalToWorld(Vec3(area.min + fraction * area.size, 0));
}

void Camera::OnEnable() {
    liveCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(liveCameras, this);
}

}  // namespace gb
