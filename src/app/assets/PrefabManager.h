#pragma once

#include <map>
#include <string>

#include "engine/scene/Template.h"

namespace gb {

/// The templates under "Prefab/", by their path below it.
class PrefabManager {
public:
    /// Does nothing when there is no such template.
    void LoadPrefab(const std::string& path);
    /// Both throw std::runtime_error when there is no such template.
    TemplateRef GetPrefab(const std::string& path);
    SceneObject* GetClone(const std::string& path, SceneObject* parent = nullptr, const std::string& name = "");

    /// Takes it out of the engine's cache, though not out of this one. False when it was never loaded.
    bool RemovePrefab(const std::string& path);
    void RemoveAll();

private:
    std::map<std::string, TemplateRef> prefabList;
};

}  // namespace gb
