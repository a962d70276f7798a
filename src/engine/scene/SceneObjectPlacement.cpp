/*
 * Stores an object's placement relative to its parent and derives the world placement on demand.
 * Setters mark the object and everything below it stale, and WorldMatrix rebuilds the cached
 * matrix at the next reading. Rotation, WorldScale and WorldToLocal walk up the parents instead of
 * taking the matrix apart.
 */
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace gb {

Vec3 SceneObject::LocalPosition() const {
    return rect ? offset + Vec3(rect->AnchorPoint(), 0) : offset;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (rect) position -= Vec3(rect->AnchorPoint(), 0);
    if (offset == position) return;
    offset = position;
    Invalidate();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (localRotation == rotation) return;
    localRotation = rotation;
    Invalidate();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (localScale == scale) return;
    localScale = scale;
    Invalidate();
}

void SceneObject::ResetLocalPlacement() {
    // With a rectangle this sets the offset to minus the anchor point: one at x = 50 gives an
    // offset of -50.
    SetLocalPosition({});
    SetLocalRotation({});
    SetLocalScale(Vec3(1));
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation only while the quaternions have unit length.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

const Mat4& SceneObject::WorldMatrix() const {
    if (!stale) return world;
    world = glm::mat4_cast(localRotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) world[axis] *= localScale[axis];
    world[3] = Vec4(LocalPosition(), 1);
    // This refreshes the ancestors first, so an up-to-date object never has a stale one above it.
    // Invalidate relies on that when it stops early.
    if (parent) world = parent->WorldMatrix() * world;
    stale = false;
    ++version;
    return world;
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    // Undone level by level from the top, because a zero scale would leave the matrix without an
    // inverse.
    if (parent) point = parent->WorldToLocal(point);
    Vec3 local = glm::conjugate(localRotation) * (point - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

uint32_t SceneObject::PlacementVersion() const {
    // Only a rebuild raises the version, so a pending one must be done before it is read.
    WorldMatrix();
    return version;
}

// Below a stale object everything is stale already.
void SceneObject::Invalidate() {
    if (stale) return;
    stale = true;
    for (const auto& child : children) child->Invalidate();
}

}  // namespace gb
