/*
 * Shows a part to be researched either as a model in the hologram material or, when there is no
 * model, as its blueprint icon.
 */
#include "garage/cards/InformationResearchView.h"

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "app/db/DBRecords.h"
#include "battle/robot/ModelFactory.h"
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "garage/cards/Hologram.h"
#include "garage/cards/PartDetails.h"
#include "garage/cards/SkillUIItem.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/PartType.h"

namespace gb {

GB_COMPONENT(InformationResearchView);

void InformationResearchView::Fill(GarageInventoryType) {
    if (partViewObject) partViewObject->Destroy();
    // A body gets no model below, so without this the later tests would see the destroyed one.
    partViewObject = nullptr;
    if (parts->placement != PartType::Body)
        partViewObject = gameManager->modelFactory->InstantiateBotUIFromAsset(parts->partsName, part3DContainer);
    if (partViewObject) SetModelMaterial(*partViewObject, hologramMaterial);
    blueprintIcon->sprite = gameManager->asset->GetBlueprintIcon(*parts);
    // Depends on the outcome above, so that the icon and a model are not on view together.
    blueprintIcon->Object()->SetActive(!partViewObject);
}

}  // namespace gb
