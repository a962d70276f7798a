#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "tutorial/TutorialSteps.h"

namespace gb {

class Animator;
class BubbleMonster;
class Button;
class CanvasGroup;
class DialoguePopup;
class GameManager;
class Image;
class RectTransform;
class Text;
class TutorialPointer;

/// What the tutorials draw over the game. It fills the canvas; positions count from `anchor`, a share of it. Each
/// element is shown and hidden on its own, and showing one overrules a hide that is still fading.
class TutorialUI : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    static constexpr float TUTORIAL_BLOCK_DELAY = 0.5f;
    static constexpr Vec2 CENTER{0.5f};
    GB_FIELDS(spotLightParent, spotLight, dialoguePopup, tutorialText, tutorialCharacterNameText, tutorialTapText,
              hintHand, imageHand, animHand, pointer, bubbleText, blockOverlay, buttonOverlayClick);

    void Init(GameManager& inGameManager);

    /// A size of zero is the usual one.
    void ShowTutorialText(Vec2 position, Vec2 size, const std::string& text, const std::string& charName,
                          bool showContinue, SpeakerExpression expression, Vec2 anchor = CENTER);
    void ChangeTutorialText(const std::string& text);
    void HideTutorialText();

    /// Dims and blocks all but that hole.
    void ShowSpotLight(Vec2 position, Vec2 size, Vec2 anchor = CENTER);
    void HideSpotLight();

    /// The position is the wrist's; the fingertip is 200 further along.
    void ShowHintHand(HandDirection direction, Vec2 position, bool useLoopAnimation = true, Vec2 anchor = CENTER);
    /// Slides it over and over. `onLoop` may be empty.
    void AnimateHintHand(HandDirection direction, Vec2 startPos, Vec2 endPos, float duration, Action onLoop = {});
    void HideHintHand();

    void ShowPointer(SceneObject* target) { ShowPointerMultiple({target}); }
    /// As many as there are pointers.
    void ShowPointerMultiple(const std::vector<SceneObject*>& targets);
    void HidePointerByIndex(size_t index);
    void HidePointer();

    void ShowBubbleText(const SceneObject& target);
    void HideBubbleText();
    void ShowBlockOverlay() { blockOverlay->SetActive(true); }
    void HideBlockOverlay() { blockOverlay->SetActive(false); }
    /// The next tap anywhere runs it, once.
    void SetOnCoverClick(Action action);
    void HideOnCoverClick();
    /// All but the bubble.
    void HideAll();

    /// The middle of an element of the interface, from the middle of the canvas.
    Vec2 GetTargetPosition(SceneObject* target) const;

    Handle<RectTransform> hintHand;
    Handle<Image> imageHand;
    std::vector<Handle<TutorialPointer>> pointer;
    Handle<DialoguePopup> dialoguePopup;
    Handle<Text> tutorialText;
    Handle<Button> buttonOverlayClick;

private:
    /// After the camera has moved: the arrows make room for one another.
    void OnLateUpdate() override;
    void ButtonOverlayOnClick();

    Handle<CanvasGroup> spotLightParent;
    /// The hole, to whose sides the four blockers are anchored.
    Handle<RectTransform> spotLight;
    Handle<Text> tutorialCharacterNameText;
    Handle<Text> tutorialTapText;
    Handle<Animator> animHand;
    Handle<BubbleMonster> bubbleText;
    Handle<SceneObject> blockOverlay;

    Handle<GameManager> gameManager;
    Action overlayClickAction;
};

}  // namespace gb
