#pragma once

#include "engine/scene/Component.h"

namespace gb {

class Text;
class UIManager;

/// What the player's robot has to say after its first bite.
class BubbleMonster : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(bubbleText);

    void Show(const UIManager& ui, const SceneObject& target);
    void Hide();

private:
    Handle<Text> bubbleText;
};

}  // namespace gb
