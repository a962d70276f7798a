#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "garage/inventory/PartType.h"

namespace gb {

class AssetManager;

struct ModelById {
    GB_FIELDS(id, modelPrefab);

    std::string id;
    TemplateRef modelPrefab;
};

struct ModelMapping {
    GB_FIELDS(modelType, modelById);

    PartType modelType = PartType::Body;
    std::vector<ModelById> modelById;
};

/// Makes the models of bodies and parts from their templates.
class ModelFactory : public Component {
public:
    GB_FIELDS(modelMappings);

    /// `inAssets` must outlive it.
    void Init(AssetManager& inAssets);

    /// Throws std::runtime_error when no mapping names the id.
    SceneObject* InstantiateBotModel(PartType type, const std::string& id, SceneObject* container) const;
    /// A part as it sits on a mount point. Null when it has no template.
    SceneObject* InstantiateBotModelFromAsset(const std::string& partsName, SceneObject* container,
                                              bool leftSide) const;
    /// A part on show, centred on `container` and about 2 units across. Null when it has no template.
    SceneObject* InstantiateBotUIFromAsset(const std::string& partsName, SceneObject* container) const;

private:
    std::vector<ModelMapping> modelMappings;

    AssetManager* assets = nullptr;
    std::map<std::pair<PartType, std::string>, TemplateRef> modelDict;
};

}  // namespace gb
