#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gb {

class Animator;
class CharacterController;
class GameManager;
class Image;
class Text;

/// Presents the bots of a match one by one, as if it were finding them.
class MatchMakingView : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;

    struct PlayerIcon {
        GB_FIELDS(anim, imageIcon, imageBackground, textName);

        Handle<Animator> anim;
        Handle<Image> imageIcon;
        Handle<Image> imageBackground;
        Handle<Text> textName;
    };

    GB_FIELDS(participants, textSearching, textPlayerFound, minFakeFindPlayerTime, maxFakeFindPlayerTime,
              fakeEnterMatchTime);

    void Init(GameManager& inGameManager);
    void RefreshCopy();
    /// Hides the panel at its end.
    Routine FakeMatchMaking();

private:
    void Reveal(const CharacterController& robot);

    /// By the bases' order in the arena's template.
    std::vector<PlayerIcon> participants;
    Handle<Text> textSearching;
    Handle<Text> textPlayerFound;
    // Seconds
    float minFakeFindPlayerTime = 0.5f;
    float maxFakeFindPlayerTime = 1;
    float fakeEnterMatchTime = 1.5f;

    Handle<GameManager> gameManager;
};

}  // namespace gb
