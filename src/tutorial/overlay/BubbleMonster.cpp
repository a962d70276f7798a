/*
 * Pops a speech bubble up beside a scene object with one of two lines picked at random, and
 * shrinks it away again.
 */
#include "tutorial/overlay/BubbleMonster.h"

#include "app/config/Parameter.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/ui/UIManager.h"
#include "app/util/Util.h"
#include "engine/core/Random.h"
#include "engine/flow/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(BubbleMonster);

void BubbleMonster::Show(const UIManager& ui, const SceneObject& target) {
    bubbleText->text = CopyText(Random::Range(0, 2) == 0 ? CopyEnum::GAMEPLAY_MONSTER_BUBBLETEXT_1
                                                         : CopyEnum::GAMEPLAY_MONSTER_BUBBLETEXT_2);
    Object()->SetActive(true);
    // Worked out once, here: the bubble does not follow a target that moves afterwards.
    const Vec3 beside = target.Position() + Vec3(5, 0, 0) + Parameter::CHAR_FLOAT_OBJ_OFFSET;
    Object()->SetLocalPosition(Vec3(Util::GetUIPosition(beside, *ui.canvasRect), 0));
    Tween::Scale(Object(), Vec3(1), 0.5f).SetEase(Ease::OutBack);
}

void BubbleMonster::Hide() {
    // Only the scale goes to zero. The object stays active.
    Tween::Scale(Object(), Vec3(0), 0.5f);
}

}  // namespace gb
