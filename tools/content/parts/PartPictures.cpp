/*
 * Draws the pictures of robot parts in an offscreen window and packs them into two atlases. For
 * each record, BuildPartPictures collects an icon and a blueprint, or an egg in the case of a
 * body, and writes a display template for the parts that are not bodies. The window, renderer,
 * clock and engine are created before the first model is loaded and last until both atlases are
 * packed. ModelPath and DisplayFile also serve the build rules, so that both sides agree on the
 * paths.
 */
#include "content/parts/PartPictures.h"

#include <limits>

#include <fmt/format.h>

#include "app/config/Parameter.h"
#include "app/db/DBRecords.h"
#include "content/atlas/PackAtlas.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewContents.h"
#include "engine/render/Window.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Template.h"

namespace gb {
namespace fs = std::filesystem;
namespace {

constexpr int PART_PIXELS = 256;
/// The trophy road shows a robot far bigger than a tile shows a part.
constexpr int BODY_PIXELS = 448;
/// The longest side of a part on display, in units.
constexpr float DISPLAY_SIZE = 2;
constexpr float MEASURING_GRAIN = 0.01f;

/// The tutorial's bodies are the ordinary ones under other names.
std::string BodyName(const PartsDB& body) {
    // Needs its own case, since dropping the four-letter prefix would leave just "1".
    if (body.partsName == "FTUE1") return "Stain";
    return body.partsName.starts_with("FTUE") ? body.partsName.substr(4) : body.partsName;
}

/// From where a part is best recognised: mostly the side it goes on.
PortraitSetup PoseOf(PartType placement) {
    // What all parts share; only the angles differ. Side has no case of its own and takes the
    // default.
    const auto from = [](float yaw, float pitch) {
        return PortraitSetup{.size = PART_PIXELS, .yaw = yaw, .pitch = pitch, .outlineWidth = 5, .margin = 1.2f};
    };
    switch (placement) {
        case PartType::Body: return {.size = BODY_PIXELS, .yaw = 148, .pitch = 14, .outlineWidth = 6};
        case PartType::Front: return from(148, 14);
        case PartType::Top: return from(138, 16);
        case PartType::Back: return from(48, 20);
        case PartType::Bottom: return from(122, 26);
        default: return from(124, 18);
    }
}

// The sprite's side follows the pose, so a body's icon is given 448 and a part's 256.
AtlasSprite Icon(std::string name, const std::string& model, const PortraitSetup& pose) {
    const auto side = static_cast<float>(pose.size);
    return {std::move(name), RenderPortrait(*Resources::Load<Template>(model), pose), {side, side}};
}

// A body has an egg in place of a blueprint, drawn in the Front pose and so at part size. Its icon
// keeps the record's own name even where BodyName leads to a shared model.
AtlasSprite BlueprintIcon(const PartsDB& part) {
    if (part.placement == PartType::Body) {
        return Icon("icon_egg_" + part.partsName, "Models/Eggs/" + BodyName(part), PoseOf(PartType::Front));
    }
    PortraitSetup pose = PoseOf(part.placement);
    pose.hologram = true;
    return Icon("icon_blueprint_" + part.partsName, ModelPath(part), pose);
}

/// One model above all the part's pieces, so that a material given to it reaches them all.
std::string DisplayTemplate(const PartsDB& part) {
    // A temporary parent used only for measuring; it is destroyed once the bounds are known.
    SceneObject* stand = SceneObject::Create("Stand");
    Resources::Load<Template>(ModelPath(part))->Instantiate(stand);
    // Starts inside out, so that the first point replaces both corners.
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    for (const ViewContents contents(stand); const auto& model : contents.models) {
        for (const Hull& hull : model.mesh->Hulls(MEASURING_GRAIN)) {
            for (const Vec3& point : hull.points) {
                // Brings the point from the mesh's own space into that of the stand, so that
                // pieces placed apart are measured together.
                const Vec3 placed = model.placement * Vec4(point, 1);
                min = glm::min(min, placed);
                max = glm::max(max, placed);
            }
        }
    }
    stand->Destroy();
    // Fits the longest side to DISPLAY_SIZE: a part 4 wide and 1 high gets a scale of 0.5.
    const float scale = DISPLAY_SIZE / std::max({max.x - min.x, max.y - min.y, max.z - min.z});
    // Moves the centre of the bounds to the origin. The shift is multiplied by the scale because
    // it applies to the model after scaling: a centre at x = 3 with a scale of 0.5 needs -1.5.
    const Vec3 shift = -(min + max) / 2.0f * scale;
    return fmt::format(
        R"(<Model><Object position="{:.3f} {:.3f} {:.3f}" scale="{:.3f}"><Include src="{}"/></Object></Model>)",
        shift.x, shift.y, shift.z, scale, ModelPath(part));
}

}  // namespace

// Has no file extension; PartPicturesRule adds one when it needs the file.
std::string ModelPath(const PartsDB& part) {
    return part.placement == PartType::Body ? "Models/" + BodyName(part) : "Models/Parts/" + part.partsName;
}

fs::path DisplayFile(const fs::path& builtContent, const PartsDB& part) {
    return builtContent / "Prefab/UIPart" / ("UIParts_" + part.partsName + ".xml");
}

void BuildPartPictures(const std::vector<PartsDB>& parts, const fs::path& builtContent) {
    const Window window({.title = "Part icons", .size = Vec2(BODY_PIXELS), .offscreen = true});
    const Renderer renderer;
    const ManualClock clock;
    // Models are read from the folder that the pictures go to, so they must have been built there
    // beforehand.
    const Engine engine(
        {.clock = clock, .content = std::make_shared<FolderSource>(builtContent), .text = Parameter::TEXT_SOURCES});

    std::vector<AtlasSprite> icons, blueprints;
    for (const PartsDB& part : parts) {
        icons.push_back(Icon("icon_part_" + part.partsName, ModelPath(part), PoseOf(part.placement)));
        blueprints.push_back(BlueprintIcon(part));
        // Bodies get no display template, and PartPicturesRule declares none for them.
        if (part.placement == PartType::Body) continue;
        const fs::path file = DisplayFile(builtContent, part);
        fs::create_directories(file.parent_path());
        WriteFile(file, DisplayTemplate(part));
    }
    PackAtlas(icons, builtContent / "Atlas/BotPart");
    PackAtlas(blueprints, builtContent / "Atlas/Blueprint");
}

}  // namespace gb
