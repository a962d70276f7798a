/*
 * Makes copies of a parsed template in the scene. Each copy is built while inactive and switched
 * on only when complete, so its components come alive with their fields set.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Expander.h"
#include "engine/scene/TemplateBuilder.h"

namespace gb {

std::shared_ptr<Template> Template::Load(AssetLibrary& library, const std::string& path) {
    // "ui/Panel.xml" gives "Panel.xml". Without a slash, npos + 1 wraps to 0 and the whole path is
    // kept.
    return std::make_shared<Template>(ReadContentFile(library, path), path.substr(path.rfind('/') + 1));
}

SceneObject* Template::Instantiate(SceneObject* parent) const {
    SceneObject* copy = BuildInactive(parent);
    copy->SetActive(root.Get("active", true));
    return copy;
}

void Template::Check() const {
    BuildInactive(nullptr)->Destroy();
}

SceneObject* Template::BuildInactive(SceneObject* parent) const {
    SceneObject* copy = SceneObject::Create(name, parent);
    // Must come before Build, while the copy has no components to wake.
    copy->SetActive(false);
    try {
        TemplateBuilder().Build(root, *copy);
    } catch (...) {
        copy->Destroy();
        throw;
    }
    return copy;
}

}  // namespace gb
