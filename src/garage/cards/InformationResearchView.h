#pragma once

#include "engine/render/Material.h"
#include "garage/cards/PartCard.h"
#include "garage/inventory/Inventories.h"

namespace gb {

class Image;

/// The part card of the Research tab, with a hologram of what the blueprint will become.
class InformationResearchView : public PartCard {
public:
    GB_DERIVED_FIELDS(PartCard, part3DContainer, hologramMaterial, blueprintIcon);

    /// None for a robot. The reveal takes it over.
    Handle<SceneObject> partViewObject;

private:
    void Fill(GarageInventoryType type) override;

    Handle<SceneObject> part3DContainer;
    /// Stands where there is no hologram, as for a robot.
    Handle<Image> blueprintIcon;
    MaterialRef hologramMaterial;
};

}  // namespace gb
