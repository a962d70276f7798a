/*
 * Keeps loaded templates in a map so that repeated requests skip the engine's lookup. GetClone
 * goes through GetPrefab and that through LoadPrefab, so nothing has to be loaded beforehand. A
 * failed lookup is not stored, so the next request searches again.
 */
#include "app/assets/PrefabManager.h"

#include <stdexcept>

#include "engine/assets/Resources.h"

namespace gb {

namespace {

constexpr char FOLDER[] = "Prefab/";

}  // namespace

void PrefabManager::LoadPrefab(const std::string& path) {
    if (prefabList.contains(path)) return;
    if (TemplateRef prefab = Resources::Find<Template>(FOLDER + path)) prefabList[path] = std::move(prefab);
}

TemplateRef PrefabManager::GetPrefab(const std::string& path) {
    LoadPrefab(path);
    if (!prefabList.contains(path)) throw std::runtime_error("there is no template " + (FOLDER + path));
    return prefabList.at(path);
}

SceneObject* PrefabManager::GetClone(const std::string& path, SceneObject* parent, const std::string& name) {
    SceneObject* clone = GetPrefab(path)->Instantiate(parent);
    if (!name.empty()) clone->name = name;
    return clone;
}

bool PrefabManager::RemovePrefab(const std::string& path) {
    if (!prefabList.contains(path)) return false;
    Resources::Library().Release<Template>(FOLDER + path);
    return true;
}

void PrefabManager::RemoveAll() {
    // RemovePrefab leaves the map's entry in place, which keeps this loop's iterator valid; the
    // map is emptied only afterwards.
    for (const auto& entry : prefabList) RemovePrefab(entry.first);
    prefabList.clear();
}

}  // namespace gb
