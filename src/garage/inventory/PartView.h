#pragma once

#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace gb {

/// Switches a part's model between its own material and another.
class PartView : public Component {
public:
    GB_FIELDS(renderer);

    void DoInit() { defaultMaterial = renderer->GetMaterial(); }
    void ChangeMaterial(bool newMaterial, MaterialRef material) {
        renderer->SetMaterial(newMaterial ? std::move(material) : defaultMaterial);
    }

private:
    Handle<Model> renderer;
    MaterialRef defaultMaterial;
};

}  // namespace gb
