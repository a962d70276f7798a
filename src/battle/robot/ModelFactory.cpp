/*
 * Builds robot models under a container from two sources: a dictionary flattened from the
 * configured mappings, and templates that the AssetManager loads by part name. Init must run
 * before either route, as it fills the dictionary and sets the pointer that the asset methods
 * dereference. A missing dictionary entry throws, while a missing asset yields null.
 */
#include "battle/robot/ModelFactory.h"

#include <stdexcept>

#include "app/assets/AssetManager.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(ModelFactory);

void ModelFactory::Init(AssetManager& inAssets) {
    assets = &inAssets;
    for (const ModelMapping& mapping : modelMappings) {
        // A type and id listed twice keep the later template, as the assignment overwrites.
        for (const ModelById& model : mapping.modelById) modelDict[{mapping.modelType, model.id}] = model.modelPrefab;
    }
}

SceneObject* ModelFactory::InstantiateBotModel(PartType type, const std::string& id, SceneObject* container) const {
    const auto found = modelDict.find({type, id});
    if (found == modelDict.end() || !found->second) {
        throw std::runtime_error("Prefab/ModelFactory.xml has no model for \"" + id + "\".");
    }
    SceneObject* model = found->second->Instantiate(container);
    // Offset and scale are reset to fit the container; rotation is left untouched.
    model->SetLocalPosition(Vec3(0));
    model->SetLocalScale(Vec3(1));
    return model;
}

SceneObject* ModelFactory::InstantiateBotModelFromAsset(const std::string& partsName, SceneObject* container,
                                                        bool leftSide) const {
    const TemplateRef prefab = assets->GetOrLoadPartModelPrefabFromDict(partsName, leftSide);
    return prefab ? prefab->Instantiate(container) : nullptr;
}

SceneObject* ModelFactory::InstantiateBotUIFromAsset(const std::string& partsName, SceneObject* container) const {
    const TemplateRef prefab = assets->GetOrLoadPartUIPrefabFromDict(partsName);
    return prefab ? prefab->Instantiate(container) : nullptr;
}

}  // namespace gb
