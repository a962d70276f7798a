#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gb {

/// A state machine over keyframed clips, written inside its element (docs/animation.md). It starts again from its
/// first state whenever it comes alive.
class Animator : public Component {
public:
    /// The trigger stays set until a transition uses it or it is reset. An unknown one is an error.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    const std::string& State() const;
    bool IsInState(std::string_view state) const;

    /// A clip's named events, as they are passed.
    Signal<const std::string&> onEvent;
};

}  // namespace gb
