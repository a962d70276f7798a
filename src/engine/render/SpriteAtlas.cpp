/*
 * Turns a JSON file and the texture beside it into named sprites, and finds a sprite from its
 * text. Each sprite shares ownership of the texture, so it stays usable after its atlas is gone.
 * ParseInto gets the atlas through Resources and then asks it for the last part of the name.
 */
#include "engine/render/SpriteAtlas.h"

#include <array>

#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace gb {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(AssetLibrary& library, const std::string& path) {
    const std::string file = path + std::string(EXTENSION);
    const std::string text = library.Source()->Read(file);
    const std::shared_ptr<Texture> texture = library.Load<Texture>(path);
    // Decoding it takes several frames' time, which is better spent now than when its first sprite appears.
    if (Renderer::Exists()) texture->Bind();
    const Vec2 texels(texture->Width(), texture->Height());
    auto atlas = std::make_shared<SpriteAtlas>();
    try {
        const Json json = ParseJson(text);
        for (const auto& [name, entry] : json.at("sprites").items()) {
            // The rectangle is in texels: x = 64 in a texture 256 wide becomes 0.25.
            const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
            const auto size = entry.at("size").get<std::array<float, 2>>();
            const auto [left, bottom, right, top] = entry.at("border").get<std::array<float, 4>>();
            atlas->sprites[name] =
                std::make_shared<Sprite>(name, texture, Area{Vec2(x, y) / texels, Vec2(width, height) / texels},
                                         Vec2(size[0], size[1]), Vec4(left, bottom, right, top));
        }
    } catch (const std::exception& error) {
        // A missing key or a wrong type ends up here and gains the file's name; failures to read
        // either file pass through as they are.
        throw std::runtime_error(file + " is not a readable atlas: " + error.what());
    }
    return atlas;
}

SpriteRef SpriteAtlas::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

void ParseInto(std::string_view text, SpriteRef& sprite) {
    sprite = nullptr;
    if (text.empty()) return;
    // The last slash divides the text, so "UI/icons/star" is "star" in "Atlas/UI/icons". Without a
    // slash the sprite stays null and the text is refused below.
    const size_t slash = text.rfind('/');
    if (slash != text.npos) {
        sprite =
            Resources::Load<SpriteAtlas>("Atlas/" + std::string(text.substr(0, slash)))->Find(text.substr(slash + 1));
    }
    if (!sprite) throw std::runtime_error("there is no sprite " + std::string(text));
}

}  // namespace gb
