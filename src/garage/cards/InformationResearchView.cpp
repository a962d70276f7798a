#include "garage/cards/InformationResearchView.h"

#include "app/GameManager.h"
#include "app/db/DBRecords.h"
#include "battle/robot/ModelFactory.h"
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/scene/ComponentType.h"
#include "garage/cards/Hologram.h"
#include "garage/cards/PartDetails.h"
#include "garage/cards/SkillUIItem.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/PartType.h"

namespace gb {

GB_COMPONENT(InformationResearchView);

void InformationResearchView::Fill(GarageInventoryType) {
    if (partViewObject) partViewObject->Destroy();
    if (parts->placement == PartType::Body) return;
    partViewObject = gameManager->modelFactory->InstantiateBotUIFromAsset(parts->partsName, part3DContainer);
    if (partViewObject) SetModelMaterial(*partViewObject, hologramMaterial);
}

}  // namespace gb
