#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gb {

/// An interface rectangle, y up. Anchors are fractions of the parent's rectangle and the pivot a fraction of this
/// one; the object's position is the pivot's. Under a canvas, world space is screen pixels.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    /// The anchored position and the size delta stay, so the rectangle may move. Likewise for the pivot.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size);

    /// From each anchor to the corner that goes with it.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In the object's own space, whose origin is the pivot.
    Area LocalArea() const;
    /// The upright bounds of its corners in world space.
    Area WorldArea() const;
    bool ContainsWorldPoint(Vec2 point) const;

private:
    friend SceneObject;

    Area ParentArea() const;
    /// Where the anchored position counts from, in the parent's space.
    Vec2 AnchorPoint() const;
    void Change(Vec2& field, Vec2 value);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta;
};

}  // namespace gb
