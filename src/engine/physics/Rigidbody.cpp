/*
 * Keeps three poses: those of the last two steps, to blend between, and the one last written to
 * the object. An object that no longer matches the latter was set by the game, and AdoptChanges
 * takes that on before Show overwrites it. A step goes through BeginMove, the mover and EndMove,
 * which applies the way gone to the object.
 */
#include "engine/physics/Rigidbody.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(Rigidbody);

Vec3 Rigidbody::Position() const {
    const SceneObject& holder = *Object();
    if (!IsLive() || holder.LocalPosition() != shown.position) return holder.Position();
    return holder.Parent() ? holder.Parent()->LocalToWorld(current.position) : current.position;
}

void Rigidbody::OnEnable() {
    previous = current = shown = ObjectPose();
    Physics::Instance().bodies.push_back(this);
    for (Collider* collider : Object()->GetAllInChildren<Collider>()) collider->Invalidate();
}

void Rigidbody::OnDisable() {
    std::erase(Physics::Instance().bodies, this);
    destination.reset();
}

Rigidbody::Pose Rigidbody::ObjectPose() const {
    return {Object()->LocalPosition(), Object()->LocalRotation()};
}

void Rigidbody::AdoptChanges() {
    const Pose pose = ObjectPose();
    // Both ends are set, or the body would slide over from its old place.
    if (pose.position != shown.position) previous.position = current.position = pose.position;
    if (pose.rotation != shown.rotation) previous.rotation = current.rotation = pose.rotation;
    shown = pose;
}

void Rigidbody::Show(float blend) {
    AdoptChanges();
    Pose pose = current;
    if (blend < 1 && !kinematic) {
        pose.position = Lerp(previous.position, current.position, blend);
        if (previous.rotation != current.rotation) pose.rotation = glm::slerp(previous.rotation, pose.rotation, blend);
    }
    Object()->SetLocalPosition(pose.position);
    Object()->SetLocalRotation(pose.rotation);
    shown = ObjectPose();
}

void Rigidbody::BeginMove() {
    // The position starts from where the game left it, while a turn made in the step callbacks is
    // blended in from the old rotation.
    previous = {Object()->LocalPosition(), current.rotation};
    travel = kinematic ? Vec3() : velocity * Time::PHYSICS_STEP;
    // A destination outranks the velocity, and counts for kinematic bodies too: from (1, 2, 0) to
    // (4, 9, 4) the way is (3, 0, 4).
    if (destination) travel = (*destination - Object()->Position()) * Vec3(1, 0, 1);
    destination.reset();
    moved = {};
}

void Rigidbody::EndMove() {
    if (moved != Vec3()) Object()->SetPosition(Object()->Position() + moved);
    current = shown = ObjectPose();
}

}  // namespace gb
