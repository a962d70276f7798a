#pragma once

#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"

namespace gb {

/// Paints the first model under `object` with `material`, or with its own when that is null. A part's template may
/// have no model, and is then left as it is.
inline void SetModelMaterial(SceneObject& object, MaterialRef material) {
    if (auto* model = object.GetInChildren<Model>()) model->SetMaterial(std::move(material));
}

}  // namespace gb
