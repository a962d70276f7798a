/*
 * Lines children up along one axis, each starting where the last ended plus the spacing, and
 * aligns each one separately across it.
 */
#include "engine/ui/ListLayout.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(ListLayout);

Vec2 ListLayout::ContentExtent() {
    const int along = static_cast<int>(axis);
    const std::span items = LayoutChildren();
    Vec2 extent;
    for (const RectTransform* item : items) {
        extent[along] += item->Size()[along] + (item == items[0] ? 0 : spacing);
        extent[1 - along] = std::max(extent[1 - along], item->Size()[1 - along]);
    }
    return extent;
}

void ListLayout::Apply() {
    const int along = static_cast<int>(axis);
    const Vec2 room = InnerSize();
    float next = AlignedCorner(share ? room : ContentExtent())[along];
    // Fetched after ContentExtent, which refills the same list.
    const std::span items = LayoutChildren();
    for (size_t i = 0; i < items.size(); ++i) {
        RectTransform& item = *items[i];
        Vec2 size = item.Size();
        if (stretch) size[1 - along] = room[1 - along];
        // There is one gap fewer than there are items, so one is added first: 320 with spacing 10
        // and 3 items gives 330 / 3 - 10 = 100.
        if (share) size[along] = (room[along] + spacing) / static_cast<float>(items.size()) - spacing;
        Vec2 corner = AlignedCorner(size);
        corner[along] = std::exchange(next, next + size[along] + spacing);
        Place(item, corner, size);
    }
}

}  // namespace gb
