#pragma once

#include <optional>

#include "app/ui/OrvelUI.h"

namespace gb {

class BotView;
class Button;

/// An early home screen with a carousel of the player's robots, registered under no state.
class MainMenu : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, buttonPlay, buttonGarage, buttonNextChara, buttonPrevChara, botContainer,
                      prevBotContainer, nextBotContainer, textBotName, txtRarity, txtPlayBtn, txtGarageBtn);

    void Init() override;
    Routine Enter(StateChangePayload payload) override;

    Handle<Button> buttonPlay;
    Handle<Button> buttonGarage;
    Handle<Button> buttonNextChara;
    Handle<Button> buttonPrevChara;
    Handle<SceneObject> botContainer;

private:
    struct Drag {
        float startX;
        Vec3 startRotation;
    };

    void OnUpdate() override;
    /// Clicks, and tells whether the screen is settled enough to act.
    bool AcceptPress();
    void Play();
    void Browse(int step);
    int NeighbourIndex(int step) const;
    void Refresh();
    void RefreshText();

    Handle<SceneObject> prevBotContainer;
    Handle<SceneObject> nextBotContainer;
    Handle<Text> textBotName;
    Handle<Text> txtRarity;
    Handle<Text> txtPlayBtn;
    Handle<Text> txtGarageBtn;

    std::vector<Handle<BotView>> shownBots;
    Vec3 defaultBotContainerRotation;
    std::optional<Drag> drag;
};

}  // namespace gb
