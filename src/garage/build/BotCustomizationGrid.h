#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

class BuildView;
class Image;
struct BotPartInUse;

/// One cell of the grid over the robot. A tap shows the part on it, and a drag lifts that part off.
class BotCustomizationGrid : public Component, public PointerHandler {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(gridImage);

    void Init(BuildView& inBuildView, int inGridId);
    /// Solid during a drag, and else as see-through as an empty cell.
    void SetColor(Color color);
    void SetPlacementMode(bool enable);

    void OnPointerClick(const PointerEvent&) override;
    /// A drag that starts on any other cell is a swipe.
    bool TakesDrags() const override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    /// Its index in its side's grid.
    int gridId = 0;
    std::shared_ptr<BotPartInUse> currentPart;
    Handle<Image> gridImage;

private:
    Handle<BuildView> buildView;
    bool placementMode = false;
    bool isDraggingThis = false;
};

}  // namespace gb
