/*
 * Holds a picture as a way to get its pixels, and makes the GL texture from them when it is bound.
 * Load takes just the size from the file's header and leaves decoding to `readPixels`. Bind takes
 * a GL name for the current epoch and uploads if need be, so a texture survives a change of
 * context by being uploaded again.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace gb {
namespace {

/// Smaller levels would blend an atlas's sprites into each other.
constexpr int LAST_MIPMAP = 2;

// Takes the size from the PNG's header without decoding the picture. The bytes 0, 0, 1, 44 build
// up as 0, 0, 1, 1 * 256 + 44 = 300. Each goes through uint8_t, or one above 127 could be
// sign-extended and spoil the rest.
glm::ivec2 ReadPngSize(std::string_view bytes, const std::string& file) {
    constexpr size_t WIDTH_AT = 16;
    constexpr size_t HEIGHT_AT = 20;
    if (bytes.size() < HEIGHT_AT + 4 || !bytes.starts_with("\x89PNG")) {
        throw std::runtime_error(file + " is not a readable PNG");
    }
    const auto bigEndian = [&](size_t at) {
        uint32_t value = 0;
        for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<uint8_t>(byte);
        return static_cast<int>(value);
    };
    return {bigEndian(WIDTH_AT), bigEndian(HEIGHT_AT)};
}

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Opaque
// pixels would not change, so they are skipped.
void Premultiply(Bitmap& bitmap) {
    uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

/// Up to LAST_MIPMAP, and no level smaller than one texel.
int MipmapLevels(const Bitmap& bitmap) {
    // The longer side decides: 256 texels give 3 levels, 2 texels give 2, and a single texel gives
    // 1.
    int levels = 1;
    while (levels <= LAST_MIPMAP && std::max(bitmap.width, bitmap.height) >> levels > 0) ++levels;
    return levels;
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(AssetLibrary& library, const std::string& path) {
    const std::string file = path + std::string(EXTENSION);
    const glm::ivec2 size = ReadPngSize(library.Source()->Read(file), file);
    auto texture = std::make_shared<Texture>(size.x, size.y);
    texture->hasMipmaps = true;
    // Read again when wanted, rather than holding every picture's file in memory for as long as the game runs.
    texture->readPixels = [file, source = library.Source()] {
        try {
            return Bitmap::Decode(source->Read(file), file);
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
            // A file that fails after loading must not stop the frame, so one pixel stands in.
            // Width and Height still tell the size from the header.
            return Bitmap(1, 1);
        }
    };
    return texture;
}

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

Texture::~Texture() {
    // Under another epoch the same number may belong to someone else's texture.
    if (epoch == GlEpoch::current) glDeleteTextures(1, &name);
}

void Texture::SetPixels(Bitmap pixels) {
    width = pixels.width;
    height = pixels.height;
    // The function keeps the pixels, so that they can be uploaded again in a new context.
    readPixels = [pixels = std::move(pixels)] { return pixels; };
    isUploaded = false;
}

unsigned Texture::Bind() {
    if (epoch != GlEpoch::current) {
        epoch = GlEpoch::current;
        glGenTextures(1, &name);
        isUploaded = false;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    if (!isUploaded) Upload();
    return name;
}

void Texture::Upload() {
    isUploaded = true;
    // Without `readPixels` the bitmap serves to give the storage its size; the renderer draws the
    // content.
    Bitmap bitmap = readPixels ? readPixels() : Bitmap(width, height);
    if (readPixels) Premultiply(bitmap);
    if (hasMipmaps) {
        // Room for the levels drawn from and no more: the driver would otherwise keep every level down to 1x1.
        glTexStorage2D(GL_TEXTURE_2D, MipmapLevels(bitmap), GL_RGBA8, bitmap.width, bitmap.height);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (hasMipmaps) {
        // Set before the levels are generated, so that generation stops at the last one there is
        // room for.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LAST_MIPMAP);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace gb
