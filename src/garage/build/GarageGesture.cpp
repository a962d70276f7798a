/*
 * Turns a drag over the robot into at most one change of the inventory's placement tab.
 * OnBeginDrag arms the gesture, and the first OnDrag that has travelled far enough changes the tab
 * and disarms it, so turning further takes a new drag.
 */
#include "garage/build/GarageGesture.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/ui/PointerHandler.h"
#include "garage/build/BuildView.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/PartType.h"

namespace gb {

GB_COMPONENT(GarageGesture);

void GarageGesture::Init(GaragePopup& inGaragePopup) {
    garagePopup = &inGaragePopup;
}

void GarageGesture::OnBeginDrag(const PointerEvent&) {
    gestureOn = isEnabled && garagePopup->garageState == GarageState::Build;
}

void GarageGesture::OnDrag(const PointerEvent& event) {
    if (!gestureOn) return;
    const auto side = SideAfter(garagePopup->inventoryView->currentPartType, event.position - event.pressPosition);
    if (!side) return;
    gestureOn = false;
    garagePopup->inventoryView->ChangePlacementTab(*side);
}

std::optional<PartType> GarageGesture::SideAfter(PartType from, Vec2 travel) const {
    using enum PartType;
    if (std::abs(travel.x) > swipeTreshold) {
        // Round the robot; from above, below or the all-parts tab as from the front.
        constexpr PartType ROUND[] = {Front, Right, Back, Left};
        // A tab outside ROUND is found at the end, index 4, which % 4 turns into 0, the front.
        const auto at = (std::ranges::find(ROUND, from) - ROUND) % 4;
        // Adding 3 is a step back without going negative: from Front, a swipe to the left gives 3,
        // which is Left.
        return ROUND[(at + (travel.x > 0 ? 1 : 3)) % 4];
    }
    const PartType pole = travel.y > 0 ? Bottom : Top;
    if (std::abs(travel.y) <= swipeTreshold || from == pole) return std::nullopt;
    // Top and Bottom are not neighbours, so a swipe from one towards the other stops at the front.
    return from == Top || from == Bottom ? Front : pole;
}

}  // namespace gb
