#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gb {

/// A node of the scene: a placement, components and children, all of which it owns. Keep a Handle to it, never a
/// pointer, beyond the current call.
class SceneObject : public Tracked {
public:
    /// Active, and last among its siblings. Without a parent it stands at the top of the scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

    /// Takes it and all below it out of the scene and empties their handles at once. The memory lasts to the end of
    /// the frame, so a caller may destroy its own object.
    void Destroy();
    bool IsBeingDestroyed() const { return destroying; }

    std::string name;
    std::string tag;

    // Activation

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool activate);

    /// See Component::StartRoutine.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    // Hierarchy

    /// Null at the top of the scene.
    SceneObject* Parent() const;
    /// It becomes the last child. With `keepWorld` it stays where it is in the world; without, its local values stay.
    void SetParent(SceneObject* newParent, bool keepWorld = true);
    bool IsWithin(const SceneObject* ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject* Child(int index) const { return children.at(index).get(); }
    /// A copy, so the walk survives children that come, go or move; those destroyed meanwhile read as empty.
    std::vector<Handle<SceneObject>> Children() const;
    /// The nearest descendant of that name; "jaw/tongue" looks for each name below the one before.
    SceneObject* Find(std::string_view path) const;

    /// Later siblings are drawn over earlier ones. An index out of range is clamped.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // Placement

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    /// Position zero, no rotation, scale one.
    void ResetLocalPlacement();

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales down the chain.
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
    /// An axis whose scale is zero gives zero.
    Vec3 WorldToLocal(Vec3 point) const;
    /// Differs from its last reading whenever the world matrix or the rectangle may have changed since.
    uint32_t PlacementVersion() const;

    /// Its rectangle, added when it has none.
    RectTransform& Rect();
    RectTransform* FindRect() const { return rect; }

    // Components

    template <class T, class... Args>
    T* Add(Args&&... args) {
        return static_cast<T*>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a T, or null. T may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this object and below it, inactive ones included, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const auto& child : children) {
            for (T* found : child->GetAllInChildren<T>()) all.push_back(found);
        }
        return all;
    }

    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }

private:
    friend RectTransform;
    friend class Scene;

    SceneObject() = default;

    std::unique_ptr<SceneObject> Detach();
    void RefreshActivation();
    void CollectActivationChanges(std::vector<SceneObject*>& changed);
    void CollectSubtree(std::vector<SceneObject*>& subtree);
    void Invalidate();

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<RoutineHandle> routines;
    RectTransform* rect = nullptr;

    /// With a rectangle, x and y count from its anchors.
    Vec3 offset;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 world;
    mutable uint32_t version = 0;
    mutable bool stale = true;

    bool active = true;
    bool activeInHierarchy = false;
    bool destroying = false;
};

}  // namespace gb
