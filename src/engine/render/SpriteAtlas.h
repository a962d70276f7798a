#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace gb {

class AssetLibrary;

/// The sprites of one picture: `path`.json beside `path`.png, as the content builder writes them.
class SpriteAtlas {
public:
    static constexpr std::string_view EXTENSION = ".json";
    static std::shared_ptr<SpriteAtlas> Load(AssetLibrary& library, const std::string& path);

    /// Null when it has none of that name.
    SpriteRef Find(std::string_view name) const;
    const std::map<std::string, SpriteRef, std::less<>>& Sprites() const { return sprites; }

private:
    std::map<std::string, SpriteRef, std::less<>> sprites;
};

}  // namespace gb
