#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace gb {

class Animator;
class Image;
class Text;

/// A row of the kill feed.
class KillLogItem : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(killerText, targetText, killedIcon, logAnim);

    /// An empty `killer` is left out.
    void SetLog(const std::string& killer, const std::string& victim, Color killerColor, Color victimColor,
                SpriteRef icon, float showTime);
    void Show();
    Routine Hide();

    /// Seconds left.
    float showTimer = 0;

private:
    Handle<Text> killerText;
    Handle<Text> targetText;
    Handle<Image> killedIcon;
    Handle<Animator> logAnim;
};

}  // namespace gb
