/*
 * Switches a base's lamp object and its particles together, without restarting a lamp that is
 * already playing.
 */
#include "battle/arena/BaseView.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(BaseView);

void BaseView::ShowBaseLamp(bool isOn) {
    baseLamp->Object()->SetActive(isOn);
    if (!isOn) {
        baseLamp->Stop();
    } else if (!baseLamp->IsPlaying()) {
        baseLamp->Play();
    }
}

}  // namespace gb
