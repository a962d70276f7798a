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

ScrollView::Range ScrollView::Limits() const {
    const float spare = Rect().Size()[Along()] - content->Size()[Along()];
    const float resting = spare * content->Pivot()[Along()];
    return spare < 0 ? Range{spare, 0} : Range{resting, resting};
}

float ScrollView::NormalizedPosition() const {
    Layout::ApplyAll();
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

float ScrollView::PointerAlong(const PointerEvent& event) const {
    return Object()->WorldToLocal({event.position, 0})[Along()];
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    draggingFinger = event.finger;
    lastOffset = Offset();
    grip = lastOffset - PointerAlong(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (event.finger != draggingFinger || !interactable) return;
    const float wanted = PointerAlong(event) + grip;
    SetOffset(Lerp(Limits().Clamp(wanted), wanted, elastic ? PULL_PAST_END : 0));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.finger == draggingFinger) draggingFinger = NO_FINGER;
}

void ScrollView::OnWheel(float notches) {
    velocity = 0;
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
        velocity = Lerp(velocity, (lastOffset - before) / seconds, SPEED_FOLLOWING * seconds);
    }
    if (scrollThumb) PlaceThumb();
}

void ScrollView::Glide(float seconds) {
    const float offset = Offset() + velocity * seconds;
    const float within = Limits().Clamp(offset);
    velocity *= std::exp(-(within == offset ? FRICTION : 2 * SPRING) * seconds);
    if (std::abs(velocity) < RESTING_SPEED) velocity = 0;
    SetOffset(Lerp(within, offset, elastic ? std::exp(-SPRING * seconds) : 0));
}

void ScrollView::PlaceThumb() {
    const float length = content->Size()[Along()];
    const float view = Rect().Size()[Along()];
    scrollThumb->Object()->SetActive(length > view);
    if (length <= view) return;
    Vec2 min = scrollThumb->AnchorMin(), max = scrollThumb->AnchorMax();
    min[Along()] = Clamp01(-Offset() / length);
    max[Along()] = Clamp01((view - Offset()) / length);
    scrollThumb->SetAnchors(min, max);
}

}  // namespace gb
