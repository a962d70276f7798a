#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace gb {

class AssetLibrary;

/// A picture for drawing. It is decoded and handed to the GPU when first drawn, so an undrawn run pays nothing.
/// One that comes from a file has mipmaps.
class Texture {
public:
    static constexpr std::string_view EXTENSION = ".png";
    static std::shared_ptr<Texture> Load(AssetLibrary& library, const std::string& path);

    explicit Texture(Bitmap pixels);
    /// Without pixels of its own: one for the renderer to draw into.
    Texture(int width, int height) : width(width), height(height) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    /// For a picture that changes: a video, a glyph cache.
    void SetPixels(Bitmap pixels);
    /// A copy of what it was given or loaded from; not what the renderer drew into it.
    Bitmap Pixels() const { return readPixels ? readPixels() : Bitmap(width, height); }

    /// For the renderer: binds it, with premultiplied alpha, to the active texture unit. Its top row is at v = 0.
    /// Returns its GL name.
    unsigned Bind();

private:
    void Upload();

    int width = 0;
    int height = 0;
    std::function<Bitmap()> readPixels;
    bool hasMipmaps = false;
    bool isUploaded = false;
    unsigned name = 0;
    /// Of the GL context that the name belongs to.
    int epoch = 0;
};

}  // namespace gb
