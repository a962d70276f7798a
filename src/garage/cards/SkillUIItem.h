#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

class SoundManager;
struct PartsDB;

/// A skill's chip. A tap opens the skill's tooltip or, when it has no part, the advice to fit one.
class SkillUIItem : public Component, public PointerHandler {
public:
    static constexpr bool IS_RECTANGULAR = true;

    /// `Owner` is the screen or popup whose tooltip opens: beside the chip with `side`, else above it.
    template <class Owner>
    void Init(Owner& owner, const PartsDB* inParts, bool side) {
        parts = inParts;
        soundManager = owner.handle.gameManager->soundManager.get();
        showTooltip = [this, &owner, side] { owner.ShowSkillTooltip(parts, Object()->Position(), side); };
    }
    void Clear() { parts = nullptr; }

    void OnPointerClick(const PointerEvent&) override;

private:
    const PartsDB* parts = nullptr;
    SoundManager* soundManager = nullptr;
    Action showTooltip;
};

}  // namespace gb
