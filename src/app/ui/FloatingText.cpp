/*
 * Plays one floating text at a time per object. Both StartTween overloads run Play, which resets
 * the object and starts two parallel sequences, one for the rise and one for the fades. The rise
 * moves the child text, while OnLateUpdate moves the object itself after its reference, so the two
 * motions add up.
 */
#include "app/ui/FloatingText.h"

#include "app/ui/UIManager.h"
#include "app/util/Util.h"
#include "engine/flow/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(FloatingText);

namespace {

constexpr float FADE_SECONDS = 0.4f;
constexpr float HOLD_SECONDS = 0.8f;
// 2 * 0.4 + 0.8 = 1.6 seconds, so the rise ends together with the fade-out.
constexpr float RISE_SECONDS = 2 * FADE_SECONDS + HOLD_SECONDS;

}  // namespace

void FloatingText::Init(UIManager& inUi) {
    ui = &inUi;
    Hide();
}

void FloatingText::StartTween(Vec3 pos, SceneObject* reference, float riseAmount, int size, float delay) {
    Play(riseAmount, size, delay, Ease::InCirc);
    Object()->SetPosition(pos);
    // Set after Play, whose call to Hide clears both references.
    worldReference = reference;
}

void FloatingText::StartTween(Vec2 pos, RectTransform* reference, float riseAmount, int size, float delay) {
    Play(riseAmount, size, delay, Ease::OutCubic);
    Rect().SetAnchoredPosition(pos);
    rectReference = reference;
}

void FloatingText::Play(float riseAmount, int size, float delay, Ease rise) {
    // Ends the previous flight's sequences, so that their fades and final Hide cannot cut into
    // this one.
    Tween::KillAll(this);
    Hide();
    text->SetAlpha(0);
    text->fontSize = static_cast<float>(size);
    Tween::Sequence(this)
        .AppendInterval(delay)
        .AppendCallback([this] { Appear(); })
        .Append(Tween::LocalMoveY(text->Object(), riseAmount, RISE_SECONDS).SetEase(rise))
        .OnComplete(this, [this] { Hide(); });
    // Starts with the same delay as the first sequence, which keeps the fades in step with the
    // rise.
    Tween::Sequence(this)
        .AppendInterval(delay)
        .Append(Tween::Fade(text, 1, FADE_SECONDS))
        .AppendInterval(HOLD_SECONDS)
        .Append(Tween::Fade(text, 0, FADE_SECONDS));
}

void FloatingText::Appear() {
    // Only a text that follows something changes its parent; the others stay in the container they
    // have.
    if (worldReference || rectReference) Object()->SetParent(ui->containerFloatingTextBottom);
    Object()->SetActive(true);
}

void FloatingText::Hide() {
    text->Object()->SetLocalPosition(Vec3(0));
    Object()->SetActive(false);
    worldReference = nullptr;
    rectReference = nullptr;
}

void FloatingText::OnLateUpdate() {
    if (worldReference) {
        const Vec2 onCanvas = Util::GetUIPosition(worldReference->Position(), *ui->canvasRect);
        Object()->SetPosition(ui->canvasRect->Object()->LocalToWorld(Vec3(onCanvas, 0)));
    } else if (rectReference) {
        Rect().SetAnchoredPosition(rectReference->AnchoredPosition());
    }
}

bool FloatingText::rectOverlaps(const RectTransform& first, const RectTransform& second) {
    const auto areaOf = [](const RectTransform& rect) {
        return Area{Vec2(rect.Object()->Position()), rect.Size() + Vec2(0, 60)};
    };
    return areaOf(first).Overlaps(areaOf(second));
}

}  // namespace gb
