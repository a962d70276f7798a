/*
 * Renders a template alone into a bitmap. The template is instantiated below a turned object, its
 * models are collected, Frame measures them along the camera's axes and places the camera, and the
 * painted target is read back.
 */
#include "engine/render/Portrait.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewContents.h"
#include "engine/render/ViewPainter.h"
#include "engine/render/Viewpoint.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Template.h"

namespace gb {
namespace {

constexpr float FIELD_OF_VIEW = 12;

/// The camera's placement; nothing when there is nothing to see.
std::optional<Mat4> Frame(const ViewContents& contents, const PortraitSetup& setup) {
    Mat4 camera = glm::mat4_cast(FromEuler({setup.pitch, 0, 0}));
    // Starts inside out, so that the first point sets both ends; with no points min stays above
    // max.
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    for (const ViewContents::PlacedModel& model : contents.models) {
        // The camera is still a pure rotation, whose transpose is its inverse.
        const Mat4 toCamera = glm::transpose(camera) * model.placement;
        for (const Hull& hull : model.mesh->Hulls(model.mesh->Bounds().radius / setup.size)) {
            for (const Vec3 point : hull.points) {
                const Vec3 seen = toCamera * Vec4(point, 1);
                min = glm::min(min, seen);
                max = glm::max(max, seen);
            }
        }
    }
    if (min.x >= max.x) return std::nullopt;
    const float reach = std::max(max.x - min.x, max.y - min.y) / 2 * setup.margin;
    // Half the view is 6 degrees, so a reach of 1 gives a distance of about 9.5.
    const float distance = reach / std::tan(glm::radians(FIELD_OF_VIEW / 2));
    // Steps back from the middle of the box; the product turns this from the camera's axes into
    // the scene's.
    camera[3] = camera * Vec4((min + max) / 2.0f - FORWARD * distance, 1);
    return camera;
}

}  // namespace

Bitmap RenderPortrait(const Template& subject, const PortraitSetup& setup) {
    const auto destroy = [](SceneObject* object) { object->Destroy(); };
    // Destroys the objects on every way out, the throw below included.
    const std::unique_ptr<SceneObject, decltype(destroy)> studio(SceneObject::Create("Studio"));
    SceneObject* turntable = SceneObject::Create("Turntable", studio.get());
    turntable->SetLocalRotation(FromEuler({0, setup.yaw, 0}));
    subject.Instantiate(turntable);

    ViewContents contents(studio.get());
    if (setup.hologram) {
        // Set on the collected looks, so neither the template nor its materials change.
        for (ViewContents::PlacedModel& model : contents.models) model.look.material.finish = Finish::Hologram;
    }
    const std::optional<Mat4> placement = Frame(contents, setup);
    if (!placement) throw std::runtime_error(subject.Name() + " has no shapes to draw");

    Camera camera;
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.outlineWidth = setup.outlineWidth;
    RenderTarget target;
    Renderer::Instance().Views().Paint(contents, Viewpoint(camera, *placement, Vec2(setup.size), 1), target);
    return target.Read();
}

}  // namespace gb
