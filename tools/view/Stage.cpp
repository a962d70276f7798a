/*
 * Supplies the content for viewing one template and puts that template in the scene. StageSource
 * looks a file up in three layers, first the given path, then the XML sources, then the built
 * content, and SetStage loads through the engine's resources and fires the triggers.
 */
#include "view/Stage.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace gb {
namespace {

class StageSource final : public AssetSource {
public:
    explicit StageSource(const StageSetup& setup) : setup(setup), sources(setup.sources), built(ContentFolder()) {}

    bool Contains(std::string_view file) const override {
        return file == setup.path || IsSource(file) || built.Contains(file);
    }

    // The order must match Contains. A path given without its extension does not equal a file name
    // that has one, so such a request falls through to the folders.
    std::string Read(std::string_view file) const override {
        if (file == setup.path) return ReadFile(file);
        return IsSource(file) ? sources.Read(file) : built.Read(file);
    }

private:
    bool IsSource(std::string_view file) const {
        // The empty check comes first, so that without --sources the folder is not consulted.
        return !setup.sources.empty() && file.ends_with(Template::EXTENSION) && sources.Contains(file);
    }

    StageSetup setup;
    FolderSource sources;
    FolderSource built;
};

}  // namespace

std::shared_ptr<const AssetSource> StageContent(const StageSetup& setup) {
    return std::make_shared<StageSource>(setup);
}

void SetStage(const StageSetup& setup) {
    std::string_view path = setup.path;
    if (path.ends_with(Template::EXTENSION)) path.remove_suffix(Template::EXTENSION.size());
    SceneObject* shown = Resources::Load<Template>(path)->Instantiate();
    if (shown->FindRect() && !shown->Get<Canvas>()) {
        shown->SetParent(SceneObject::Create("Canvas")->Add<Canvas>()->Object(), false);
    }
    // A template's root may be inactive, so it is switched on before the triggers are set.
    shown->SetActive(true);
    for (Animator* animator : shown->GetAllInChildren<Animator>()) {
        for (const std::string& trigger : setup.triggers) {
            if (animator->HasTrigger(trigger)) animator->SetTrigger(trigger);
        }
    }
}

}  // namespace gb
