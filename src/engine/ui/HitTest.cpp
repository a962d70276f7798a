/*
 * Finds what a pointer would land on by walking the canvases' object trees against the drawing
 * order: later siblings before earlier ones, and children before their parent. The walk itself
 * knows just which branches are hidden. What counts as a hit is decided by the test that At passes
 * in.
 */
#include "engine/ui/HitTest.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Mask.h"

namespace gb {
namespace {

// True rules out the object itself as well, since Search then returns before offering it.
bool HidesItsChildren(const SceneObject& object, Vec2 point) {
    for (const auto& component : object.Components()) {
        if (component.get() == object.FindRect() || !component->IsEnabled()) continue;
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group && !group->blocksPointer) return true;
        if (dynamic_cast<const Mask*>(component.get()) && !object.FindRect()->WorldArea().Contains(point)) return true;
    }
    return false;
}

/// Offers the objects at the point to `accept`, the topmost first, until it takes one.
template <class Accept>
SceneObject* Search(SceneObject& object, Vec2 point, const Accept& accept) {
    if (!object.IsActive() || HidesItsChildren(object, point)) return nullptr;
    // The object's own rectangle is not tested before going down, so a child that sticks out of
    // its parent can still be hit.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (SceneObject* found = Search(*object.Child(i), point, accept)) return found;
    }
    return object.FindRect() && accept(object) ? &object : nullptr;
}

template <class Accept>
SceneObject* SearchCanvases(Vec2 point, const Accept& accept) {
    const std::vector<Canvas*> canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (SceneObject* found = Search(*(*canvas)->Object(), point, accept)) return found;
    }
    return nullptr;
}

// A graphic that is not live counts as none, so it stops no pointer.
Graphic* LiveGraphic(const SceneObject& object) {
    Graphic* graphic = object.Get<Graphic>();
    return graphic && graphic->IsLive() ? graphic : nullptr;
}

}  // namespace

SceneObject* HitTest::At(Vec2 point) {
    return SearchCanvases(point, [point](SceneObject& object) {
        const Graphic* graphic = LiveGraphic(object);
        return ((graphic && graphic->catchesPointer) || HasHandler(object)) && object.Rect().ContainsWorldPoint(point);
    });
}

bool HitTest::Reaches(const SceneObject* object, Vec2 point) {
    const SceneObject* hit = At(point);
    return hit && hit->IsWithin(object);
}

}  // namespace gb
