/*
 * Opens zip bundles from disk and keeps each under a name, as an asset library together with its
 * file source. The typed getters pass through Find, which looks up the bundle and then the asset,
 * so a null does not tell which of the two was missing. Bundles stay open until UnloadBundle or
 * Init drops them.
 */
#include "app/bundles/AssetBundleManager.h"

#include "app/bundles/AssetUtil.h"
#include "engine/assets/ZipSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace gb {

bool AssetBundleManager::LoadBundle(const std::string& name, const std::string& path) {
    if (!AssetUtil::FileExists(path) || IsAssetLoaded(name)) return false;
    try {
        // Opening throws when the file is no bundle, and nothing has been added to the list by
        // then. The source is shared: the library reads assets from it, and GetAssetNamesInBundle
        // lists its names.
        const auto files = std::make_shared<const ZipSource>(path);
        bundleList.emplace(name, Bundle{files, AssetLibrary(files)});
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

// Bundles are small: a frame of its own is all that a load needs to go unnoticed.
Routine AssetBundleManager::LoadBundleAsync(std::string name, std::string path) {
    if (!AssetUtil::FileExists(path) || IsAssetLoaded(name)) co_return;
    co_await NextFrame();
    // LoadBundle repeats both checks, since the name may have been taken or the file removed
    // during the wait. Its result is dropped here, so callers learn the outcome from
    // IsAssetLoaded.
    LoadBundle(name, path);
}

bool AssetBundleManager::UnloadBundle(const std::string& name, bool) {
    return bundleList.erase(name) > 0;
}

AssetLibrary* AssetBundleManager::GetAssetBundle(const std::string& name) {
    // The pointer leads into the map's own entry. Loading other bundles does not move it, but
    // unloading this one or calling Init leaves it dangling.
    return IsAssetLoaded(name) ? &bundleList.at(name).assets : nullptr;
}

std::optional<std::vector<std::string>> AssetBundleManager::GetAssetNamesInBundle(const std::string& name) const {
    if (!IsAssetLoaded(name)) return std::nullopt;
    return bundleList.at(name).files->Names();
}

bool AssetBundleManager::AssetBundleExists(const std::vector<std::string>& names) {
    // This looks at files on disk, not at loaded bundles. An empty list gives true, and a name
    // that is not a plain file name throws from GetBundlePath.
    return std::ranges::all_of(names,
                               [](const auto& name) { return AssetUtil::FileExists(AssetUtil::GetBundlePath(name)); });
}

template <class T>
std::shared_ptr<T> AssetBundleManager::Find(const std::string& bundle, const std::string& asset) {
    AssetLibrary* assets = GetAssetBundle(bundle);
    return assets ? assets->Find<T>(asset) : nullptr;
}

std::optional<std::string> AssetBundleManager::GetText(const std::string& bundle, const std::string& asset) {
    const AssetLibrary* assets = GetAssetBundle(bundle);
    return assets ? assets->FindText(asset) : std::nullopt;
}

std::shared_ptr<Template> AssetBundleManager::GetPrefab(const std::string& bundle, const std::string& asset) {
    return Find<Template>(bundle, asset);
}

std::shared_ptr<Template> AssetBundleManager::GetMesh(const std::string& bundle, const std::string& asset) {
    return Find<Template>(bundle, asset);
}

std::shared_ptr<AudioClip> AssetBundleManager::GetAudioClip(const std::string& bundle, const std::string& asset) {
    return Find<AudioClip>(bundle, asset);
}

std::shared_ptr<Material> AssetBundleManager::GetMaterial(const std::string& bundle, const std::string& asset) {
    return Find<Material>(bundle, asset);
}

std::shared_ptr<SpriteAtlas> AssetBundleManager::GetSpriteAtlas(const std::string& bundle, const std::string& asset) {
    return Find<SpriteAtlas>(bundle, asset);
}

SpriteRef AssetBundleManager::GetSprite(const std::string& bundle, const std::string& asset) {
    const std::shared_ptr<Texture> texture = Find<Texture>(bundle, asset);
    if (!texture) return nullptr;
    // The area from (0, 0) to (1, 1) covers the whole texture, and the size is the texture's own:
    // a 256 by 128 picture gives a sprite of 256 by 128.
    return std::make_shared<Sprite>(asset, texture, Area{{0, 0}, {1, 1}}, Vec2(texture->Width(), texture->Height()));
}

std::vector<SpriteRef> AssetBundleManager::GetSprites(const std::string& bundle, const std::string& asset) {
    std::vector<SpriteRef> sprites;
    // A missing atlas gives an empty list rather than an error.
    if (const std::shared_ptr<SpriteAtlas> atlas = GetSpriteAtlas(bundle, asset)) {
        for (const auto& [name, sprite] : atlas->Sprites()) sprites.push_back(sprite);
    }
    return sprites;
}

}  // namespace gb
