#pragma once

#include "engine/render/Bitmap.h"

namespace gb {

class Template;

struct PortraitSetup {
    /// Of the square picture, in pixels.
    int size = 256;
    /// Degrees by which the model is turned. At 90 its +x side faces the viewer.
    float yaw = 120;
    /// Degrees by which the camera looks down.
    float pitch = 20;
    /// In the picture's pixels.
    float outlineWidth = 4;
    /// The picture's side over the model's longer extent.
    float margin = 1.13f;
    bool hologram = false;
};

/// A picture of the template's models alone, framed to fit, on a clear background: a part's icon. It needs an Engine
/// and a Renderer. Throws std::runtime_error when the template has nothing to see.
Bitmap RenderPortrait(const Template& subject, const PortraitSetup& setup = {});

}  // namespace gb
