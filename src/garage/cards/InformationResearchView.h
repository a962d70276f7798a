#pragma once

#include "engine/render/Material.h"
#include "garage/cards/PartCard.h"
#include "garage/inventory/Inventories.h"

namespace gb {

/// The part card of the Research tab, with a hologram of what the blueprint will become.
class InformationResearchView : public PartCard {
public:
    GB_DERIVED_FIELDS(PartCard, part3DContainer, hologramMaterial);

    /// None for a robot. The reveal takes it over.
    Handle<SceneObject> partViewObject;

private:
    void Fill(GarageInventoryType type) override;

    Handle<SceneObject> part3DContainer;
    MaterialRef hologramMaterial;
};

}  // namespace gb
