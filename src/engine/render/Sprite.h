#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace gb {

class Texture;

/// A named piece of a texture.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// In fractions of the texture, from its top left.
    Area uv;
    /// In canvas units, as is the border: left, bottom, right, top, which a sliced image does not stretch.
    Vec2 size;
    Vec4 border;
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// "UI/button_yellow" is that sprite of the resource "Atlas/UI"; the empty text is none.
void ParseInto(std::string_view text, SpriteRef& sprite);

}  // namespace gb
