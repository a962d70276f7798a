/*
 * Scrolls a content rectangle along one axis inside a masking view. Motion is measured as one
 * offset between their low edges, which drags, the wheel and gliding change through SetOffset.
 * While a finger drags, OnLateUpdate only measures the speed; after that Glide carries the speed
 * on and draws the content back within Limits. The scrollbar is placed last, from the offset then
 * reached.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Layout.h"

namespace gb {
namespace {

// Rates are per second, lengths canvas units.
constexpr float FRICTION = 2.5f;
constexpr float SPRING = 14;
/// How quickly the remembered speed follows the finger's.
constexpr float SPEED_FOLLOWING = 20;
constexpr float RESTING_SPEED = 8;
// Dragged 100 units past an end, elastic content moves only 35.
constexpr float PULL_PAST_END = 0.35f;
constexpr float WHEEL_STEP = 140;

}  // namespace

GB_COMPONENT(ScrollView);

float ScrollView::Offset() const {
    return content->Object()->LocalPosition()[Along()] + content->LocalArea().min[Along()] -
           Rect().LocalArea().min[Along()];
}

void ScrollView::SetOffset(float offset) {
    if (std::abs(offset - Offset()) < 1e-3f) return;
    Vec2 position = content->AnchoredPosition();
    position[Along()] += offset - Offset();
    content->SetAnchoredPosition(position);
}

// Content of 1000 in a view of 400 may run from -600, its top end in view, to 0, its bottom end.
// Content of 300 with its pivot at the top stays at 100, which leaves the spare room below it.
ScrollView::Range ScrollView::Limits() const {
    const float spare = Rect().Size()[Along()] - content->Size()[Along()];
    const float resting = spare * content->Pivot()[Along()];
    return spare < 0 ? Range{spare, 0} : Range{resting, resting};
}

float ScrollView::NormalizedPosition() const {
    Layout::ApplyAll();
    // The limits go in swapped, as the lowest offset shows the top: -150 between -600 and 0 gives
    // 0.25.
    return InverseLerp(Limits().high, Limits().low, Offset());
}

void ScrollView::SetNormalizedPosition(float position) {
    Layout::ApplyAll();
    SetOffset(Lerp(Limits().high, Limits().low, position));
    velocity = 0;
}

bool ScrollView::IsMoving() const {
    return draggingFinger != NO_FINGER || velocity != 0 || std::abs(Limits().Clamp(Offset()) - Offset()) > 0.5f;
}

float ScrollView::AlongInView(Vec2 screenPoint) const {
    return Object()->WorldToLocal({screenPoint, 0})[Along()];
}

RectTransform& ScrollView::Bar() const {
    return scrollThumb->Object()->Parent()->Rect();
}

bool ScrollView::IsOnBar(Vec2 screenPoint) const {
    return scrollThumb && Bar().Object()->IsActiveInHierarchy() && Bar().ContainsWorldPoint(screenPoint);
}

// On the bar the grip is taken from the press, so the thumb makes up the distance moved before the
// drag began; on the content it is taken from the present position, so that distance is dropped
// and nothing jumps. Content of 1000 on a bar of 200 gives a rate of -5.
void ScrollView::OnBeginDrag(const PointerEvent& event) {
    draggingFinger = event.finger;
    lastOffset = Offset();
    if (IsOnBar(event.pressPosition)) {
        // The thumb keeps the pressed point under the pointer, so the content goes the other way, as much farther
        // as it is longer than the bar.
        dragRate = -content->Size()[Along()] / std::max(Bar().Size()[Along()], 1.0f);
        grip = lastOffset - AlongInView(event.pressPosition) * dragRate;
    } else {
        dragRate = 1;
        grip = lastOffset - AlongInView(event.position);
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (event.finger != draggingFinger || !interactable) return;
    const float wanted = AlongInView(event.position) * dragRate + grip;
    const bool pullsPast = elastic && dragRate > 0;
    SetOffset(Lerp(Limits().Clamp(wanted), wanted, pullsPast ? PULL_PAST_END : 0));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.finger != draggingFinger) return;
    draggingFinger = NO_FINGER;
    // A thumb stays where it is let go.
    if (dragRate < 0) velocity = 0;
}

void ScrollView::OnWheel(float notches) {
    velocity = 0;
    // Positive notches lower a vertical offset: the content moves down and what is above comes
    // into view.
    SetOffset(Limits().Clamp(Offset() + notches * (axis == Axis::Vertical ? -WHEEL_STEP : WHEEL_STEP)));
}

void ScrollView::OnDisable() {
    draggingFinger = NO_FINGER;
    velocity = 0;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (draggingFinger == NO_FINGER) {
        Glide(seconds);
    } else if (seconds > 0) {
        const float before = std::exchange(lastOffset, Offset());
        // At 60 frames a second this closes a third of the gap to the latest speed each frame, so
        // the speed at release blends the last few frames.
        velocity = Lerp(velocity, (lastOffset - before) / seconds, SPEED_FOLLOWING * seconds);
    }
    if (scrollThumb) PlaceScrollbar();
}

void ScrollView::Glide(float seconds) {
    const float offset = Offset() + velocity * seconds;
    const float within = Limits().Clamp(offset);
    velocity *= std::exp(-(within == offset ? FRICTION : 2 * SPRING) * seconds);
    // Exponential decay does not reach 0 by itself, and IsMoving waits for exactly 0.
    if (std::abs(velocity) < RESTING_SPEED) velocity = 0;
    // When elastic, what lies past the end shrinks to about a quarter in 0.1 seconds; otherwise it
    // is cut at once.
    SetOffset(Lerp(within, offset, elastic ? std::exp(-SPRING * seconds) : 0));
}

void ScrollView::PlaceScrollbar() {
    SceneObject& bar = *Bar().Object();
    const float length = content->Size()[Along()];
    const float view = Rect().Size()[Along()];
    // Content that the bar makes longer, as wrapped text does, keeps the bar: it never flickers.
    const bool barShows = length > view + 0.5f;
    bar.SetActive(barShows);
    KeepContentClearOf(bar.Rect(), barShows);
    if (!barShows) return;
    // Drawn over whatever the spacing lets reach under it, tabs added later included.
    if (bar.SiblingIndex() != bar.Parent()->ChildCount() - 1) bar.SetAsLastSibling();
    Vec2 min = scrollThumb->AnchorMin(), max = scrollThumb->AnchorMax();
    // With content of 1000, a view of 400 and an offset of -150 the thumb spans 0.15 to 0.55 of
    // the bar. Pulled past an end, it shrinks.
    min[Along()] = Clamp01(-Offset() / length);
    max[Along()] = Clamp01((view - Offset()) / length);
    scrollThumb->SetAnchors(min, max);
}

void ScrollView::KeepContentClearOf(const RectTransform& bar, bool barShows) {
    const int across = 1 - Along();
    const float viewLow = Rect().LocalArea().min[across], viewHigh = Rect().LocalArea().Max()[across];
    const float barLow = bar.Object()->LocalPosition()[across] + bar.LocalArea().min[across];
    const float barHigh = barLow + bar.Size()[across];
    // Offsets from the view's edges, the content being stretched across it.
    Vec2 low = content->OffsetMin(), high = content->OffsetMax();
    // Compares doubled centres to learn the bar's side. With a view from 0 to 300, a bar from 280
    // to 300 and a spacing of 5, the content's high edge goes to -25.
    const bool onHighSide = barLow + barHigh > viewLow + viewHigh;
    float& edge = onHighSide ? high[across] : low[across];
    const float clear = onHighSide ? barLow - scrollbarSpacing - viewHigh : barHigh + scrollbarSpacing - viewLow;
    const float wanted = barShows ? clear : 0;
    if (std::abs(edge - wanted) < 1e-3f) return;
    edge = wanted;
    content->SetOffsets(low, high);
}

}  // namespace gb
