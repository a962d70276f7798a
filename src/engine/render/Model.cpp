/*
 * Works out how a model shows by climbing to the topmost model and applying each one's settings on
 * the way back down, so the nearest material, tint or flash wins.
 */
#include "engine/render/Model.h"

#include <algorithm>

#include "engine/assets/Element.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(Model);

Color Model::Tint() const {
    return Look().material.tint;
}

ModelLook Model::LookBelow(ModelLook above) const {
    if (material) above.material = *material;
    // After the material, which replaces the whole inherited one, tint included.
    if (tint != CLEAR) above.material.tint = tint;
    if (flash > 0) above.flash = flash;
    // The lower wins, not the product: 0.5 below 0.8 shows as 0.5.
    above.opacity = std::min(above.opacity, opacity);
    return above;
}

bool Model::ClaimsElement(std::string_view tag) const {
    return Shape::IsTag(tag);
}

void Model::ReadTemplate(const Element& element) {
    mesh = element.Shared<Mesh>([&] { return Mesh(Shape::ReadAll(element)); });
}

ModelLook Model::Look() const {
    const SceneObject* parent = Object()->Parent();
    const Model* above = parent ? parent->GetInParents<Model>() : nullptr;
    return LookBelow(above ? above->Look() : ModelLook());
}

}  // namespace gb
