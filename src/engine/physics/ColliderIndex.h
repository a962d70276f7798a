#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Volume.h"

struct btDbvt;
struct btDbvtNode;

namespace gb {

class Collider;
class SceneObject;

/// The live colliders, in a tree of bounds. One that lies still costs a step a single comparison.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Invalidate(const Collider& collider);

    /// Catches up with the objects that have moved or changed parents.
    void Refresh();
    /// Moves a collider ahead of its object, until the next Refresh.
    void Shift(Collider& collider, Vec3 by);

    /// Those that belong to a body, oldest first.
    std::vector<Collider*> WithBodies() const;
    /// Those that may lie within `margin` of the volume, oldest first. Valid until the next call.
    const std::vector<Collider*>& Near(const Volume& volume, float margin);

private:
    struct Entry {
        const SceneObject* object;
        Collider* collider;
        btDbvtNode* leaf = nullptr;
        uint32_t placementVersion = 0;
        bool isStale = true;
    };

    void Place(Entry& entry);
    void UpdateBounds(Entry& entry);

    std::unique_ptr<btDbvt> tree;
    std::vector<Entry> entries;
    std::vector<Collider*> withBodies;
    std::vector<Collider*> near;
};

}  // namespace gb
