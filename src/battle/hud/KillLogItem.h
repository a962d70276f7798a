#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace gb {

class Animator;
class GameManager;
class Image;
class Text;

/// A row of the kill feed.
class KillLogItem : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(killerText, targetText, killedIcon, logAnim);

    /// Once, when the feed makes the row.
    void DoInit(GameManager& inGameManager);
    /// An empty `killer` is left out.
    void SetLog(const std::string& killer, const std::string& victim, Color killerColor, Color victimColor,
                SpriteRef icon, float showTime);
    void Show();
    /// Counts down the time it has left on screen; true once that is over.
    bool Showing(float dt);
    Routine Hide();

    /// Seconds left.
    float showTimer = 0;

private:
    Handle<GameManager> gameManager;
    Handle<Text> killerText;
    Handle<Text> targetText;
    Handle<Image> killedIcon;
    Handle<Animator> logAnim;
};

}  // namespace gb
