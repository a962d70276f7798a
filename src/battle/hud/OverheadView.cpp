#include "battle/hud/OverheadView.h"

#include "app/GameManager.h"
#include "app/config/Parameter.h"
#include "app/ui/UIManager.h"
#include "app/util/Util.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace gb {

void OverheadView::Follow(SceneObject* object) {
    followed = object;
    BlinkToAdjustedPosition();
}

void OverheadView::BlinkToAdjustedPosition() {
    if (!followed || !IsInBattle()) return;
    Object()->SetPosition(Goal());
    velocity = Vec3(0);
}

void OverheadView::OnLateUpdate() {
    if (!followed || !IsInBattle()) return;
    if (followSmooth <= 0) return BlinkToAdjustedPosition();
    Object()->SetPosition(SmoothDamp(Object()->Position(), Goal(), velocity, followSmooth, Time::Delta()));
}

Vec3 OverheadView::Goal() const {
    const RectTransform& canvas = *gameManager->ui->canvasRect;
    const Vec2 onCanvas = Util::GetUIPosition(followed->Position() + Parameter::CHAR_FLOAT_OBJ_OFFSET, canvas);
    return canvas.Object()->LocalToWorld(Vec3(onCanvas, 0));
}

bool OverheadView::IsInBattle() const {
    return gameManager && gameManager->ui->currentState == GameState::Gameplay;
}

}  // namespace gb
