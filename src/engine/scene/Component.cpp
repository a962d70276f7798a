/*
 * Keeps a component's callbacks in step with its object's activity and its own enabled flag.
 * RefreshLiveness creates it once, lists or unlists it for each frame phase and then reports the
 * change; Call runs a listed phase, and Decline gives one up.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace gb {

RectTransform& Component::Rect() const {
    return object->Rect();
}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    // Without an object yet, only the flag changes.
    if (object) RefreshLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) const {
    return object->StartRoutine(std::move(routine));
}

void Component::Decline(FramePhase phase) {
    Scene::Instance().Unlist(*this, phase);
    slots[static_cast<size_t>(phase)] = DECLINED;
}

void Component::Call(FramePhase phase) {
    switch (phase) {
        // Declining first means OnStart is not repeated even if it throws.
        case FramePhase::Start: Decline(phase); return OnStart();
        case FramePhase::PhysicsStep: return OnPhysicsStep();
        case FramePhase::Update: return OnUpdate();
        case FramePhase::Animate: return OnAnimate();
        default: return OnLateUpdate();
    }
}

void Component::RefreshLiveness() {
    if (!created && object->IsActiveInHierarchy()) {
        created = true;
        Guarded([this] { OnCreate(); });
    }
    // Worked out after OnCreate, which may itself have changed `enabled`.
    const bool shouldLive = enabled && object->IsActiveInHierarchy();
    if (live == shouldLive) return;
    live = shouldLive;
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto phase = static_cast<FramePhase>(i);
        live ? Scene::Instance().List(*this, phase) : Scene::Instance().Unlist(*this, phase);
    }
    Guarded([this] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    // Clearing the flag first lets OnDestroy run once at most, and not without an OnCreate.
    if (std::exchange(created, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace gb
