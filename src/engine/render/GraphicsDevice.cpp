/*
 * Asks the GL context current on this thread for its strings, limits and one extension, then works
 * out from the version text whether compute shaders are there. Without a context no GL call is
 * made.
 */
#include "engine/render/GraphicsDevice.h"

#include <SDL_video.h>

#include <cstdio>
#include <cstring>

#include "engine/render/Gl.h"

namespace gb {
namespace {

std::string Read(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString gives null when it fails, and a std::string must not be built from null.
    return text ? text : "";
}

int ReadNumber(GLenum name) {
    // Stays 0 if GL rejects the name.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

bool HasExtension(const char* wanted) {
    for (GLint i = 0; i < ReadNumber(GL_NUM_EXTENSIONS); ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
        if (name && std::strcmp(name, wanted) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<GraphicsDevice> DescribeGraphicsDevice() {
    if (!SDL_GL_GetCurrentContext()) return std::nullopt;
    GraphicsDevice device{.name = Read(GL_RENDERER),
                          .vendor = Read(GL_VENDOR),
                          .version = Read(GL_VERSION),
                          .shadingLanguage = Read(GL_SHADING_LANGUAGE_VERSION),
                          .maxTextureSize = ReadNumber(GL_MAX_TEXTURE_SIZE),
                          .maxDrawBuffers = ReadNumber(GL_MAX_DRAW_BUFFERS),
                          .hasSparseTextures = HasExtension("GL_EXT_sparse_texture")};
    int major = 0;
    int minor = 0;
    // "OpenGL ES 3.2 Mesa ...".
    if (std::sscanf(device.version.c_str(), "OpenGL ES %d.%d", &major, &minor) == 2) {
        // 3.0 gives false, 3.1 and 3.2 give true; a text of another form leaves it false.
        device.hasComputeShaders = major > 3 || (major == 3 && minor >= 1);
    }
    return device;
}

}  // namespace gb
