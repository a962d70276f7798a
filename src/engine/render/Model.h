#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace gb {

/// One rigid piece: the shapes written inside its element, merged into a mesh (docs/models.md). Pieces that move
/// are child objects with models of their own. A model that sets no material, tint or flash takes that of the
/// nearest model above it, so a whole robot turns into a hologram with one call.
class Model : public Component {
public:
    const MaterialRef& GetMaterial() const;
    void SetMaterial(MaterialRef material);
    /// Overrides the material's.
    Color Tint() const;
    void SetTint(Color tint);
    /// 0 is its own paint, 1 all white.
    void SetFlash(float amount);
};

}  // namespace gb
