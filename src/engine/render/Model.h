#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace gb {

class Mesh;

/// What a model hands down to those below it.
struct ModelLook {
    Material material;
    float flash = 0;
    /// 1 is solid; below, it is drawn see-through and without its outline.
    float opacity = 1;
};

/// One rigid piece: the shapes written inside its element, merged into a mesh (docs/models.md). Pieces that move
/// are child objects with models of their own. A model that sets no material, tint or flash takes that of the
/// nearest model above it, so a whole robot turns into a hologram with one call.
class Model : public Component {
public:
    GB_FIELDS(material, tint, flash);

    /// Its own, which may be null.
    const MaterialRef& GetMaterial() const { return material; }
    void SetMaterial(MaterialRef newMaterial) { material = std::move(newMaterial); }
    /// The one that shows, wherever it comes from.
    Color Tint() const;
    /// Overrides the material's, until it is set to CLEAR.
    void SetTint(Color newTint) { tint = newTint; }
    /// 0 is its own paint, 1 all white.
    void SetFlash(float amount) { flash = amount; }
    float Flash() const { return flash; }
    /// Fades it and those below it, as when it stands in front of what the camera follows.
    void SetOpacity(float amount) { opacity = amount; }
    float Opacity() const { return opacity; }

    /// For the renderer. Null when it was not made from a template.
    const Mesh* GetMesh() const { return mesh.get(); }
    ModelLook LookBelow(ModelLook above) const;

    bool ClaimsElement(std::string_view tag) const override;
    void ReadTemplate(const Element& element) override;

private:
    ModelLook Look() const;

    MaterialRef material;
    Color tint = CLEAR;
    float flash = 0;
    float opacity = 1;
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace gb
