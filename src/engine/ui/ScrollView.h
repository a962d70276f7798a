#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

/// A mask whose `content` is moved along one axis by dragging and by the wheel. Its whole rectangle catches the
/// pointer. Content that is shorter than the view rests where its pivot says: at the top for a pivot at the top.
class ScrollView : public Mask, public PointerHandler {
public:
    GB_FIELDS(content, axis, elastic, interactable, scrollThumb, scrollbarSpacing);

    /// 0 shows the content's bottom or left end, 1 its top or right end. Both lay out first.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void StopMovement() { velocity = 0; }
    /// Dragged, gliding or springing back.
    bool IsMoving() const;

    bool TakesDrags() const override { return interactable; }
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Handle<RectTransform> content;
    Axis axis = Axis::Vertical;
    /// Whether it can be pulled past its ends, and springs back.
    bool elastic = true;
    bool interactable = true;
    /// Stretched over the share of its parent, the bar, that is in view. The bar is a child of the view, beside an
    /// edge, and shows only while the content is longer than the view; the content then keeps clear of it, so the
    /// view owns the content's edge on that side and the content should be stretched across. A drag that starts on
    /// the bar moves the thumb with the pointer.
    OptionalHandle<RectTransform> scrollThumb;
    /// From the content to the bar while the bar shows; below 0 the bar covers the content's edge.
    float scrollbarSpacing = 0;

protected:
    void OnDisable() override;

private:
    /// The offsets between which the content may rest.
    struct Range {
        float low, high;

        float Clamp(float offset) const { return glm::clamp(offset, low, high); }
    };

    void OnLateUpdate() override;
    void Glide(float seconds);
    RectTransform& Bar() const;
    void PlaceScrollbar();
    /// Moves the content's edge on the bar's side clear of the bar, or back to the view's edge.
    void KeepContentClearOf(const RectTransform& bar, bool barShows);
    bool IsOnBar(Vec2 screenPoint) const;

    int Along() const { return static_cast<int>(axis); }
    /// From the view's bottom or left edge to the content's.
    float Offset() const;
    void SetOffset(float offset);
    Range Limits() const;
    float AlongInView(Vec2 screenPoint) const;

    static constexpr int NO_FINGER = -1;

    int draggingFinger = NO_FINGER;
    /// Content units a pointer unit: 1 for the content itself, less than 0 for the bar.
    float dragRate = 1;
    /// The offset less the pointer's place along the view times `dragRate`: the grip on the content or the thumb.
    float grip = 0;
    float lastOffset = 0;
    /// Canvas units a second.
    float velocity = 0;
};

}  // namespace gb
