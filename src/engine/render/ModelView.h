#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/ui/Graphic.h"

namespace gb {

/// Shows the models below it, through the camera below it, on a clear background. Below it one unit is one model
/// unit, whatever the canvas does.
class ModelView : public Graphic {
public:
    void Paint(CanvasPainter& painter) override;

private:
    RenderTarget target;
};

}  // namespace gb
