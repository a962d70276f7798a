/*
 * Keeps the tree of scene objects and the state that depends on it: who owns whom, what is active
 * and which routines run. Each parent owns its children, and Detach is the step by which an object
 * leaves one, to be moved, reordered or buried in the Scene. Changes to the tree or to a flag end
 * in RefreshActivation, which settles the flags before it lets components react. Callbacks may
 * change the tree again, so the loops here walk collected lists or use indices.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace gb {

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    if (!parent) parent = &Scene::Root();
    // Destroy collects its subtree once, so a child added later would miss the steps taken there.
    if (parent->destroying) throw std::runtime_error("cannot add " + name + " to the destroyed " + parent->name);
    SceneObject* object = parent->children.emplace_back(new SceneObject).get();
    object->name = std::move(name);
    object->parent = parent;
    // Copied without RefreshActivation, as a new object has no components to tell.
    object->activeInHierarchy = parent->activeInHierarchy;
    return object;
}

void SceneObject::Destroy() {
    if (destroying) return;
    // Marked first: the callbacks below may try to destroy, move or activate any of them.
    std::vector<SceneObject*> subtree;
    CollectSubtree(subtree);
    for (SceneObject* object : subtree) object->destroying = true;
    // With `destroying` set, the whole subtree counts as inactive, so this turns off whatever was
    // still active.
    RefreshActivation();
    // One that an OnDisable destroys may still be waiting for its own OnDisable, which comes before OnDestroy.
    for (SceneObject* object : subtree) {
        // Walked by index, since a callback may add a component and so reallocate the vector.
        for (size_t i = 0; i < object->components.size(); ++i) {
            object->components[i]->RefreshLiveness();
            object->components[i]->Retire();
        }
    }
    // Handles expire only after every component has been retired, so callbacks in the subtree can
    // still reach each other through them.
    for (SceneObject* object : subtree) {
        object->Expire();
        for (const auto& component : object->components) component->Expire();
        object->StopRoutines();
    }
    // Ownership passes to the scene, which frees the object in FreeDestroyed, so `this` stays
    // valid for the callers up the stack.
    Scene::Instance().Bury(Detach());
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& subtree) {
    // Parents come before their children, which is also the order in which Destroy runs the
    // callbacks.
    subtree.push_back(this);
    for (const auto& child : children) child->CollectSubtree(subtree);
}

// Needs a parent. The result is the sole owner, so dropping it would delete the object; the caller
// must store it and set `parent` again. Nothing is invalidated or refreshed here.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void SceneObject::SetActive(bool activate) {
    active = activate;
    RefreshActivation();
}

// Every flag is settled before any callback runs, so that callbacks see a consistent tree.
void SceneObject::RefreshActivation() {
    // These plain pointers outlive a Destroy made by a callback, because the memory stays until
    // FreeDestroyed. A callback must therefore not call that.
    std::vector<SceneObject*> changed;
    CollectActivationChanges(changed);
    for (SceneObject* object : changed) {
        if (!object->activeInHierarchy) object->StopRoutines();
        for (size_t i = 0; i < object->components.size(); ++i) object->components[i]->RefreshLiveness();
    }
}

void SceneObject::CollectActivationChanges(std::vector<SceneObject*>& changed) {
    const bool shouldBeActive = active && !destroying && parent && parent->activeInHierarchy;
    // What lies below depends on this flag alone and on its own, so an unchanged flag ends the
    // walk. A child switched off itself stays off when its parent comes on, and its subtree is not
    // visited.
    if (activeInHierarchy == shouldBeActive) return;
    activeInHierarchy = shouldBeActive;
    changed.push_back(this);
    for (const auto& child : children) child->CollectActivationChanges(changed);
}

RoutineHandle SceneObject::StartRoutine(Routine routine) {
    if (destroying) return {};
    // Finished routines are dropped here, which keeps the list from growing with every start.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const RoutineHandle handle = std::move(routine).Start();
    routines.push_back(handle);
    // The handle joins the list only after Start, so a StopRoutines called meanwhile would have
    // missed it. The state is therefore tested again, and on an inactive object the routine is
    // stopped at once.
    if (destroying || !activeInHierarchy) handle.Stop();
    return handle;
}

void SceneObject::StopRoutines() {
    // The list is emptied first, so a routine started while the others stop does not disturb the
    // walk.
    for (const RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

SceneObject* SceneObject::Parent() const {
    return parent == &Scene::Root() ? nullptr : parent;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (!newParent) newParent = &Scene::Root();
    if (destroying) return;
    // IsWithin counts the object itself, so moving it under itself fails too. Such a move would
    // make a cycle cut off from the root.
    if (newParent->destroying || newParent->IsWithin(this)) {
        throw std::runtime_error("cannot move " + name + " under " + newParent->name);
    }
    // Read before Detach, since all four depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = rect ? rect->Size() : Vec2();

    newParent->children.push_back(Detach());
    parent = newParent;
    Invalidate();
    if (keepWorld) {
        const Vec3 inherited = parent->WorldScale();
        // A world scale of 2 under a parent of 4 becomes a local 0.5. If the parent has a zero on
        // any axis it cannot be divided out, and the local scale stays as it was.
        if (inherited.x * inherited.y * inherited.z != 0) localScale = scale / inherited;
        // Stretched anchors now measure another parent, so the size delta is worked out anew to
        // keep the size.
        if (rect) rect->SetSize(size);
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshActivation();
}

bool SceneObject::IsWithin(const SceneObject* ancestor) const {
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    std::vector<Handle<SceneObject>> handles;
    handles.reserve(children.size());
    for (const auto& child : children) handles.emplace_back(child.get());
    return handles;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    std::vector<const SceneObject*> breadthFirst{this};
    for (size_t next = 0; next < breadthFirst.size(); ++next) {
        for (const auto& child : breadthFirst[next]->children) {
            // The first match is final. If "tongue" is not below the nearest "jaw", other objects
            // named "jaw" are not tried.
            if (child->name == path.substr(0, slash)) {
                return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
            }
            breadthFirst.push_back(child.get());
        }
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
    return static_cast<int>(place - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    SceneObject* home = parent;
    std::unique_ptr<SceneObject> self = Detach();
    // The index counts without the object itself, which has already left. Moving A to 2 in A, B, C
    // leaves B, C and gives B, C, A. The world matrix does not depend on sibling order, so nothing
    // is invalidated.
    home->children.insert(home->children.begin() + std::clamp(index, 0, home->ChildCount()), std::move(self));
    parent = home;
}

RectTransform& SceneObject::Rect() {
    return rect ? *rect : *Add<RectTransform>();
}

Component* SceneObject::Add(std::unique_ptr<Component> component) {
    Component* added = components.emplace_back(std::move(component)).get();
    added->object = this;
    if (typeid(*added) == typeid(RectTransform)) {
        rect = static_cast<RectTransform*>(added);
        // LocalPosition now counts from the anchor point, which makes the cached matrix outdated.
        Invalidate();
    }
    // Comes last, because callbacks may run here and need the object and its rectangle in place.
    added->RefreshLiveness();
    return added;
}

}  // namespace gb
