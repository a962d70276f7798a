#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace gb {

class AssetLibrary;

/// A picture for drawing. It is decoded and handed to the GPU when first drawn, so an undrawn run pays nothing.
class Texture {
public:
    static constexpr std::string_view EXTENSION = ".png";
    static std::shared_ptr<Texture> Load(AssetLibrary& library, const std::string& path);

    explicit Texture(Bitmap pixels);
    ~Texture();

    int Width() const;
    int Height() const;
    /// For a picture that changes: a video, a glyph cache.
    void SetPixels(Bitmap pixels);

    /// For the renderer: binds it, with premultiplied alpha, to the active texture unit.
    void Bind();
};

}  // namespace gb
