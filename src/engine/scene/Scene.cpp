/*
 * Drives the components phase by phase and holds destroyed objects until they are freed. Each
 * phase has its own list, and a component remembers its index in each, so leaving a list needs no
 * search. Run calls a list in order and then closes the gaps left by components that went.
 */
#include "engine/scene/Scene.h"

namespace gb {

Scene::Scene() : root(new SceneObject) {
    root->name = "Scene";
    // Set by hand, since CollectActivationChanges counts an object without a parent as inactive.
    root->activeInHierarchy = true;
}

Scene::~Scene() {
    Clear();
}

void Scene::Run(FramePhase phase) {
    if (phase != FramePhase::Start) Run(FramePhase::Start);
    const auto index = static_cast<size_t>(phase);
    const std::vector<Component*>& components = lists[index].components;
    // Those that come alive during this pass wait for the next, by which time they have been started.
    const size_t count = components.size();
    // Start reads the size afresh each turn, so a component listed by another's Start is started
    // in the same pass. Indices are used because List may reallocate the vector during a call.
    for (size_t i = 0; i < (phase == FramePhase::Start ? components.size() : count); ++i) {
        if (components[i]) Guarded([&] { components[i]->Call(phase); });
    }
    CloseGaps(index);
}

void Scene::List(Component& component, FramePhase phase) {
    const auto index = static_cast<size_t>(phase);
    if (component.slots[index] != Component::UNLISTED) return;
    component.slots[index] = static_cast<int>(lists[index].components.size());
    lists[index].components.push_back(&component);
}

void Scene::Unlist(Component& component, FramePhase phase) {
    const auto index = static_cast<size_t>(phase);
    if (component.slots[index] < 0) return;
    // The entry is nulled, not erased, so the indices of the others and of a running walk stay
    // right.
    lists[index].components[std::exchange(component.slots[index], Component::UNLISTED)] = nullptr;
    lists[index].hasGaps = true;
}

void Scene::CloseGaps(size_t phase) {
    CallList& list = lists[phase];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    // Erasing keeps the order but shifts what follows: in {A, null, C}, C moves from 2 to 1 and
    // its slot must follow.
    for (size_t i = 0; i < list.components.size(); ++i) list.components[i]->slots[phase] = static_cast<int>(i);
}

void Scene::Bury(std::unique_ptr<SceneObject> object) {
    destroyed.push_back(std::move(object));
}

// The list is swapped out before it is cleared, so a Bury from a destructor lands in a fresh
// vector that the next turn frees.
void Scene::FreeDestroyed() {
    // A destructor may destroy further objects.
    while (!destroyed.empty()) std::exchange(destroyed, {}).clear();
}

void Scene::Clear() {
    while (root->ChildCount() > 0) root->Child(root->ChildCount() - 1)->Destroy();
    FreeDestroyed();
}

}  // namespace gb
