/*
 * Gives layout groups their shared steps: gathering the children to place, measuring the room
 * inside the padding, and turning a corner counted downwards into an anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/ParseText.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace gb {

void ParseInto(std::string_view text, Padding& padding) {
    const auto sides = ParseText<Vec4>(text);
    padding = {sides.x, sides.y, sides.z, sides.w};
}

std::span<RectTransform* const> LayoutGroup::LayoutChildren() {
    children.clear();
    for (int i = 0; i < Object()->ChildCount(); ++i) {
        SceneObject* child = Object()->Child(i);
        const bool isIgnored = std::find(ignored.begin(), ignored.end(), child) != ignored.end();
        if (child->IsActive() && child->FindRect() && !isIgnored) children.push_back(child->FindRect());
    }
    return children;
}

Vec2 LayoutGroup::InnerSize() const {
    return Rect().Size() - padding.Total();
}

Vec2 LayoutGroup::AlignedCorner(Vec2 extent) const {
    // The alignment decides what share of the spare room goes before the content.
    return Vec2(padding.left, padding.top) + (InnerSize() - extent) * SpareRoomBefore(alignment);
}

void LayoutGroup::Place(RectTransform& child, Vec2 corner, Vec2 size) {
    child.SetAnchors({0, 1}, {0, 1});
    Resize(child, size);
    // Anchored positions count upwards to the pivot: corner (10, 20), size (100, 50) and a centred
    // pivot give (60, -45).
    child.SetAnchoredPosition({corner.x + size.x * child.Pivot().x, -corner.y - size.y * (1 - child.Pivot().y)});
}

}  // namespace gb
