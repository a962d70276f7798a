#pragma once

#include "engine/ui/LayoutGroup.h"

namespace gb {

/// Sizes its rectangle to a text or a layout group: the object's own, or that of `fitTo` plus the padding.
class ContentFitter : public Layout {
public:
    GB_FIELDS(width, height, fitTo, padding, maxSize);

    bool width = false;
    bool height = false;
    OptionalHandle<SceneObject> fitTo;
    Padding padding;
    Vec2 maxSize{1e6f};

protected:
    void Apply() override;
};

}  // namespace gb
