/*
 * Answers a tap on the skill chip with a click sound and the callback that Init stored.
 */
#include "garage/cards/SkillUIItem.h"

#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

GB_COMPONENT(SkillUIItem);

void SkillUIItem::OnPointerClick(const PointerEvent&) {
    // Empty until Init has run, which also sets soundManager.
    if (!showTooltip) return;
    soundManager->PlaySFX(SFX::UI_buttonClick);
    showTooltip();
}

}  // namespace gb
