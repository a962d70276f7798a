#pragma once

#include <optional>
#include <string>

namespace gb {

/// What the GL context in force says of itself.
struct GraphicsDevice {
    std::string name;
    std::string vendor;
    std::string version;
    std::string shadingLanguage;
    int maxTextureSize = 0;
    int maxDrawBuffers = 0;
    /// OpenGL ES 3.1 or later.
    bool hasComputeShaders = false;
    bool hasSparseTextures = false;
};

/// None when this thread has no GL context, as in a run that draws nothing.
std::optional<GraphicsDevice> DescribeGraphicsDevice();

}  // namespace gb
