#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gb {

/// The root of an interface: its rectangle fills the screen, scaled so that world space is screen pixels. Put it at
/// the top of the scene or below objects that are not moved, and never inside another canvas.
class Canvas : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(referenceResolution, matchHeight, sortOrder);

    /// The live canvases, from the back to the front.
    static std::vector<Canvas*> All();

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;

    Vec2 referenceResolution{1080, 1920};
    /// 0 keeps the reference width, 1 the reference height.
    float matchHeight = 0;
    /// A higher one is drawn over a lower one, and takes the pointer first.
    int sortOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override { FillScreen(); }
    void FillScreen();
};

}  // namespace gb
