#pragma once

#include <span>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/ContentSize.h"
#include "engine/ui/Layout.h"

namespace gb {

struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
};

/// "left bottom right top", or one number for all.
void ParseInto(std::string_view text, Padding& padding);

/// A layout that places its object's active children. It owns their anchors and positions: to move one in an
/// animation, move something inside it.
class LayoutGroup : public Layout, public ContentSize {
public:
    GB_FIELDS(padding, alignment, ignored);

    float PreferredWidth() override { return PreferredSize().x; }
    float PreferredHeight() override { return PreferredSize().y; }

    Padding padding;
    Alignment alignment = Alignment::TopLeft;
    /// Children that it leaves alone, such as a background.
    std::vector<Handle<SceneObject>> ignored;

protected:
    /// What the children take up, without the padding.
    virtual Vec2 ContentExtent() { return InnerSize(); }

    /// The rectangles to place, in order. Valid until the next call.
    std::span<RectTransform* const> LayoutChildren();
    /// The room inside the padding.
    Vec2 InnerSize() const;
    /// Where the padding and the alignment put the top left of something that large. See Place.
    Vec2 AlignedCorner(Vec2 extent) const;
    /// `corner` is the child's top left, counted rightwards and downwards from the group's.
    static void Place(RectTransform& child, Vec2 corner, Vec2 size);

private:
    Vec2 PreferredSize() { return ContentExtent() + padding.Total(); }

    std::vector<RectTransform*> children;
};

}  // namespace gb
