#pragma once

#include <deque>

#include "battle/robot/KillType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gb {

class CharacterController;
class GameManager;
class GameplayView;
class KillLogItem;

/// The feed of who destroyed whom, and how.
class KillLogView : public Component {
public:
    GB_FIELDS(killLogItem);

    void DoInit(GameManager& inGameManager, GameplayView& inGameplayView);
    void DoUpdate(float dt);
    /// `killer` may be null.
    void UpdateLog(const CharacterController* killer, const CharacterController& victim, KillType type);

private:
    TemplateRef killLogItem;

    Handle<GameManager> gameManager;
    Handle<GameplayView> gameplayView;
    /// The oldest first.
    std::deque<Handle<KillLogItem>> activeItems;
    std::deque<Handle<KillLogItem>> inactiveItems;
};

}  // namespace gb
