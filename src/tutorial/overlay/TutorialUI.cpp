/*
 * Draws the tutorials' overlay and places its parts on the canvas. Init has to come first: it
 * stores the game manager that the arrows and the bubble are handed later, and wires the button
 * that catches taps. The spotlight and the hand fade through tweens, and showing either first
 * kills the tweens of its last hide. The arrows are placed anew in each late update: they say
 * where they want to be, are spread apart as a group, and then glide to their shares.
 */
#include "tutorial/overlay/TutorialUI.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "battle/hud/LabelSpread.h"
#include "engine/animation/Animator.h"
#include "engine/flow/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/overlay/BubbleMonster.h"
#include "tutorial/overlay/DialoguePopup.h"
#include "tutorial/overlay/TutorialPointer.h"

namespace gb {

GB_COMPONENT(TutorialUI);

namespace {

constexpr float DURATION_HIDE = 0.2f;
constexpr float SPOTLIGHT_SECONDS = 0.3f;
constexpr float HAND_FIX_ANGLE = 45;
constexpr Vec2 USUAL_TEXT_SIZE{850, 245};

}  // namespace

void TutorialUI::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
    buttonOverlayClick->onClick.Listen(this, [this] { ButtonOverlayOnClick(); });
}

void TutorialUI::ShowTutorialText(Vec2 position, Vec2 size, const std::string& text, const std::string& charName,
                                  bool showContinue, SpeakerExpression expression, Vec2 anchor) {
    RectTransform& box = dialoguePopup->Rect();
    box.SetAnchors(anchor, anchor);
    // With the pivot equal to the anchor, the position counts from the matching edge of the card:
    // an anchor of (0.5, 0) and a position of zero put its bottom edge on its parent's.
    box.SetPivot(anchor);
    box.SetSize(size == Vec2(0) ? USUAL_TEXT_SIZE : size);
    box.SetAnchoredPosition(position);
    ChangeTutorialText(text);
    tutorialCharacterNameText->text = charName;
    tutorialTapText->text = CopyText(CopyEnum::TUTORIAL_TAPTOCON);
    dialoguePopup->Show(showContinue, expression);
}

void TutorialUI::ChangeTutorialText(const std::string& text) {
    tutorialText->text = text;
}

void TutorialUI::HideTutorialText() {
    dialoguePopup->Hide();
}

void TutorialUI::ShowSpotLight(Vec2 position, Vec2 size, Vec2 anchor) {
    spotLight->SetAnchors(anchor, anchor);
    spotLight->SetSize(size);
    spotLight->SetAnchoredPosition(position);
    // A hide that is still fading would switch the parent off on completion, under the new
    // spotlight.
    Tween::KillAll(spotLightParent);
    spotLightParent->Object()->SetActive(true);
    spotLightParent->alpha = 0;
    Tween::Fade(spotLightParent, 1, SPOTLIGHT_SECONDS);
    // The hole closes in from twice its size while the dimming fades in, both in 0.3 seconds.
    spotLight->Object()->SetLocalScale(Vec3(2));
    Tween::Scale(spotLight->Object(), Vec3(1), SPOTLIGHT_SECONDS);
}

void TutorialUI::HideSpotLight() {
    Tween::KillAll(spotLightParent);
    Tween::Fade(spotLightParent, 0, DURATION_HIDE).OnComplete(this, [this] {
        spotLightParent->Object()->SetActive(false);
    });
}

void TutorialUI::ShowHintHand(HandDirection direction, Vec2 position, bool useLoopAnimation, Vec2 anchor) {
    SceneObject* hand = hintHand->Object();
    Tween::KillAll(hand);
    // The enum's order gives the angle: Down has the value 4, so 4 * 45 = 180 degrees.
    hand->SetLocalEulerAngles({0, 0, static_cast<float>(direction) * HAND_FIX_ANGLE});
    // Set on each call, so that the mirroring for Left does not linger for the next direction.
    hand->SetLocalScale({direction == HandDirection::Left ? -1 : 1, 1, 1});
    hintHand->SetAnchors(anchor, anchor);
    hintHand->SetAnchoredPosition(position);
    hand->SetActive(true);
    animHand->SetOnlyTrigger(useLoopAnimation ? "Loop" : "Idle");
    // The fade belongs to the image and the slide to the hand's object, so each needs its own
    // KillAll.
    Tween::KillAll(imageHand);
    imageHand->SetAlpha(0);
    Tween::Fade(imageHand, 1, TUTORIAL_BLOCK_DELAY);
}

void TutorialUI::AnimateHintHand(HandDirection direction, Vec2 startPos, Vec2 endPos, float duration, Action onLoop) {
    // This has to come before the slide is made, since it kills the tweens of the hand.
    ShowHintHand(direction, startPos, false);
    const Tween slide =
        Tween::AnchoredMove(hintHand->Object(), endPos, duration).SetUnscaled().SetLoops(Tween::FOREVER);
    if (onLoop) slide.OnLoop(this, std::move(onLoop));
}

void TutorialUI::HideHintHand() {
    Tween::KillAll(hintHand->Object());
    Tween::KillAll(imageHand);
    Tween::Fade(imageHand, 0, DURATION_HIDE).OnComplete(this, [this] { hintHand->Object()->SetActive(false); });
}

void TutorialUI::ShowPointerMultiple(const std::vector<SceneObject*>& targets) {
    // Targets beyond the number of arrows are dropped, and arrows beyond the number of targets are
    // left as they are: two targets after three leave the third arrow up.
    for (size_t i = 0; i < std::min(targets.size(), pointer.size()); ++i) pointer[i]->DoInit(*gameManager, targets[i]);
}

void TutorialUI::OnLateUpdate() {
    std::vector<TutorialPointer*> live;
    std::vector<Area> aims;
    for (TutorialPointer* arrow : pointer) {
        if (!arrow->target || !arrow->Object()->IsActiveInHierarchy()) continue;
        live.push_back(arrow);
        // Aim also refreshes the spot that Settle turns the arrow towards, so it must run first in
        // the same frame.
        aims.push_back(arrow->Aim());
    }
    if (live.empty()) return;
    // Reach depends on the canvas and fixed margins alone, so the first arrow's answer holds for
    // them all.
    LabelSpread how{.keepIn = live.front()->Reach()};
    // Not under the card, where an arrow would say nothing.
    if (dialoguePopup->IsShown()) {
        const Area card = dialoguePopup->Object()->Get<RectTransform>()->WorldArea();
        // The aims are in this object's space, so the card's corners are brought there too. An
        // area is a corner and a size, hence the subtraction.
        const Vec2 low(Object()->WorldToLocal(Vec3(card.min, 0)));
        how.clearOf.push_back({low, Vec2(Object()->WorldToLocal(Vec3(card.Max(), 0))) - low});
    }
    const std::vector<Area> spread = SpreadLabels(aims, how);
    for (size_t i = 0; i < live.size(); ++i) live[i]->Settle(spread[i].Center());
}

void TutorialUI::HidePointerByIndex(size_t index) {
    if (index < pointer.size()) pointer[index]->Object()->SetActive(false);
}

void TutorialUI::HidePointer() {
    for (size_t i = 0; i < pointer.size(); ++i) HidePointerByIndex(i);
}

void TutorialUI::ShowBubbleText(const SceneObject& target) {
    bubbleText->Show(*gameManager->ui, target);
}

void TutorialUI::HideBubbleText() {
    bubbleText->Hide();
}

void TutorialUI::SetOnCoverClick(Action action) {
    overlayClickAction = std::move(action);
    buttonOverlayClick->Object()->SetActive(true);
}

void TutorialUI::ButtonOverlayOnClick() {
    // Copied before the field is cleared, and run last, so that an action may call SetOnCoverClick
    // for the next tap without that being undone.
    const Action action = overlayClickAction;
    HideOnCoverClick();
    if (action) action();
}

void TutorialUI::HideOnCoverClick() {
    overlayClickAction = nullptr;
    buttonOverlayClick->Object()->SetActive(false);
}

void TutorialUI::HideAll() {
    HideHintHand();
    HideTutorialText();
    HideSpotLight();
    // A waiting tap action is dropped here without being run.
    HideOnCoverClick();
    HideBlockOverlay();
    HidePointer();
}

Vec2 TutorialUI::GetTargetPosition(SceneObject* target) const {
    // Without this, an element whose layout is still pending would be measured at its old place.
    Layout::ApplyAll();
    // World units pass for canvas units here because the canvas has a scale of one.
    return target->Rect().WorldArea().Center() - Rect().WorldArea().Center();
}

}  // namespace gb
