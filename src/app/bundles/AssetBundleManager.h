#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/flow/Routine.h"
#include "engine/render/Sprite.h"

namespace gb {

class AudioClip;
class SpriteAtlas;
class Template;
class ZipSource;
struct Material;

/// The loaded bundles, by name. Every getter gives none when the bundle is not loaded or lacks the asset.
class AssetBundleManager : public Tracked {
public:
    void Init() { bundleList.clear(); }

    /// False when the name is taken, or the file is missing or is no bundle.
    bool LoadBundle(const std::string& name, const std::string& path);
    Routine LoadBundleAsync(std::string name, std::string path);
    bool IsAssetLoaded(const std::string& name) const { return bundleList.contains(name); }
    /// What was taken from the bundle lives on for as long as somebody holds it, whatever the flag.
    bool UnloadBundle(const std::string& name, bool unloadAllLoadedObjects);

    AssetLibrary* GetAssetBundle(const std::string& name);
    std::optional<std::vector<std::string>> GetAssetNamesInBundle(const std::string& name) const;
    static bool AssetBundleExists(const std::vector<std::string>& names);

    std::optional<std::string> GetText(const std::string& bundle, const std::string& asset);
    std::shared_ptr<Template> GetPrefab(const std::string& bundle, const std::string& asset);
    /// A mesh is kept as the template of a model.
    std::shared_ptr<Template> GetMesh(const std::string& bundle, const std::string& asset);
    std::shared_ptr<AudioClip> GetAudioClip(const std::string& bundle, const std::string& asset);
    std::shared_ptr<Material> GetMaterial(const std::string& bundle, const std::string& asset);
    std::shared_ptr<SpriteAtlas> GetSpriteAtlas(const std::string& bundle, const std::string& asset);
    /// A whole picture.
    SpriteRef GetSprite(const std::string& bundle, const std::string& asset);
    /// Those of an atlas.
    std::vector<SpriteRef> GetSprites(const std::string& bundle, const std::string& asset);

private:
    struct Bundle {
        std::shared_ptr<const ZipSource> files;
        AssetLibrary assets;
    };

    template <class T>
    std::shared_ptr<T> Find(const std::string& bundle, const std::string& asset);

    std::map<std::string, Bundle> bundleList;
};

}  // namespace gb
