#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "garage/inventory/PartType.h"

namespace gb {

class GaragePopup;

/// Swipes over the Build tab's robot, each of which turns it to the next side.
class GarageGesture : public Component, public PointerHandler {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(swipeTreshold, isEnabled);

    void Init(GaragePopup& inGaragePopup);
    /// The tab that a finger's travel leads to from tab `from`; none while the swipe is too short or leads nowhere.
    std::optional<PartType> SideAfter(PartType from, Vec2 travel) const;

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { gestureOn = false; }

    /// Pixels.
    float swipeTreshold = 300;
    bool isEnabled = true;

private:
    Handle<GaragePopup> garagePopup;
    bool gestureOn = false;
};

}  // namespace gb
