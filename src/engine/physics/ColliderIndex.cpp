/*
 * Mirrors each live collider in an entry, whose place the collider keeps in its slot, and in a
 * leaf of a Bullet bounds tree. Add only makes a stale entry; Refresh gives it a volume, a body
 * and a leaf, so Near can find it from then on. Near goes by bounds alone, and what it yields
 * still needs a test of the exact shapes.
 */
#include "engine/physics/ColliderIndex.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace gb {
namespace {

// Room around the bounds of what has moved, so that the tree need not change at every step.
constexpr float SLACK = 0.3f;

btDbvtVolume BoundsOf(const Volume& volume, float margin) {
    const Vec3 reach = volume.Reach() + margin;
    return btDbvtVolume::FromCE({volume.center.x, volume.center.y, volume.center.z}, {reach.x, reach.y, reach.z});
}

void Collect(const btDbvtNode& node, const btDbvtVolume& bounds, std::vector<Collider*>& found) {
    if (!Intersect(node.volume, bounds)) return;
    if (node.isleaf()) return found.push_back(static_cast<Collider*>(node.data));
    for (const btDbvtNode* child : node.childs) Collect(*child, bounds, found);
}

}  // namespace

ColliderIndex::ColliderIndex() : tree(std::make_unique<btDbvt>()) {}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    collider.slot = entries.size();
    entries.push_back({collider.Object(), &collider});
}

// The last entry fills the gap, so its collider learns the new slot: of five, removing slot 1
// brings slot 4 there. The leaf goes first, since the entry that holds it is overwritten.
void ColliderIndex::Remove(const Collider& collider) {
    Entry& entry = entries[collider.slot];
    if (entry.leaf) tree->remove(entry.leaf);
    entry = entries.back();
    entry.collider->slot = collider.slot;
    entries.pop_back();
    std::erase(withBodies, &collider);
}

void ColliderIndex::Invalidate(const Collider& collider) {
    entries[collider.slot].isStale = true;
}

void ColliderIndex::Refresh() {
    for (Entry& entry : entries) {
        if (entry.isStale || entry.placementVersion != entry.object->PlacementVersion()) Place(entry);
    }
}

void ColliderIndex::Shift(Collider& collider, Vec3 by) {
    collider.volume.center += by;
    UpdateBounds(entries[collider.slot]);
    // The object itself has not moved, so its version may not tell; the flag makes the next
    // Refresh compute the volume from the object again.
    Invalidate(collider);
}

std::vector<Collider*> ColliderIndex::WithBodies() const {
    std::vector<Collider*> found = withBodies;
    // A body may have been switched off since its collider was last placed.
    std::erase_if(found, [](const Collider* collider) { return !collider->Body(); });
    std::ranges::sort(found, {}, &Collider::Serial);
    return found;
}

const std::vector<Collider*>& ColliderIndex::Near(const Volume& volume, float margin) {
    near.clear();
    if (tree->m_root) Collect(*tree->m_root, BoundsOf(volume, margin), near);
    std::ranges::sort(near, {}, &Collider::Serial);
    return near;
}

void ColliderIndex::Place(Entry& entry) {
    Collider& collider = *entry.collider;
    const SceneObject& object = *entry.object;
    // A mirrored object has a negative scale, which must not give negative sizes.
    collider.volume = collider.Form(glm::abs(object.WorldScale()));
    collider.volume.center = object.LocalToWorld(collider.center);
    collider.volume.axes = glm::mat3_cast(object.Rotation());
    UpdateBounds(entry);

    collider.body = object.GetInParents<Rigidbody>();
    std::erase(withBodies, &collider);
    if (collider.body) withBodies.push_back(&collider);
    entry.placementVersion = object.PlacementVersion();
    entry.isStale = false;
}

void ColliderIndex::UpdateBounds(Entry& entry) {
    btDbvtVolume bounds = BoundsOf(entry.collider->volume, 0);
    if (entry.leaf) {
        // Bullet leaves the tree alone while the new bounds lie within the old, and otherwise
        // widens them by the slack.
        tree->update(entry.leaf, bounds, SLACK);
    } else {
        entry.leaf = tree->insert(bounds, entry.collider);
    }
}

}  // namespace gb
