/*
 * Works out an interface rectangle from its anchors, pivot and size delta. Sizes flow down from
 * the parent's LocalArea through ParentArea, while the position is kept in the x and y of the
 * owning object's offset. Setters compare before they write, and a real change invalidates the
 * object's cached world matrix and those below it.
 */
#include "engine/scene/RectTransform.h"

#include <limits>

#include "engine/scene/SceneObject.h"

namespace gb {

void RectTransform::Change(Vec2& field, Vec2 value) {
    if (field == value) return;
    field = value;
    Object()->Invalidate();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
}

void RectTransform::SetPivot(Vec2 fraction) {
    Change(pivot, fraction);
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Object()->offset);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (AnchoredPosition() == position) return;
    // z is carried over, since only x and y count from the anchors.
    Object()->offset = Vec3(position, Object()->offset.z);
    Object()->Invalidate();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    Change(sizeDelta, delta);
}

Vec2 RectTransform::Size() const {
    // Equal anchors leave no space between them, so the parent is not asked. With a parent 800
    // wide, anchors at 0.25 and 0.75 and a delta of -20, the width is 800 * 0.5 - 20 = 380.
    return anchorMin == anchorMax ? sizeDelta : ParentArea().size * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentArea().size * (anchorMax - anchorMin));
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first because the position is worked out from the new sizeDelta. Offsets of 10
    // and -10 with a pivot of 0.5 give a delta of -20 and a position of 10 - 10 = 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Area RectTransform::LocalArea() const {
    const Vec2 size = Size();
    // A width of 100 with a pivot of 0.25 spans -25 to 75.
    return {-size * pivot, size};
}

Area RectTransform::WorldArea() const {
    const Area local = LocalArea();
    // The bounds start inside out, so the first corner replaces both.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point(Object()->LocalToWorld(Vec3(local.min + local.size * corner, 0)));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    // The first test also turns away a rectangle scaled to nothing, into which every point would map.
    return WorldArea().Contains(point) && LocalArea().Contains(Vec2(Object()->WorldToLocal(Vec3(point, 0))));
}

Area RectTransform::ParentArea() const {
    const SceneObject* parent = Object()->parent;
    return parent && parent->rect ? parent->rect->LocalArea() : Area{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Area area = ParentArea();
    // The pivot also picks the point between the anchors: 0.25 and 0.75 with a pivot of 0 give
    // 0.25.
    return area.min + area.size * glm::mix(anchorMin, anchorMax, pivot);
}

}  // namespace gb
