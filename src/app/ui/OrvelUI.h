#pragma once

#include <string>
#include <vector>

#include "app/copy/CopyManager.h"
#include "app/ui/StateChangePayload.h"
#include "engine/scene/Component.h"

namespace gb {

class Animator;
class GameManager;
class Main;
class OrvelUI;
class Text;
class UIManager;

/// A live screen or popup, and its way to the rest of the game. False when there is none.
struct UIHandle {
    explicit operator bool() const { return script.Get() != nullptr; }

    /// The name of its GameState or PopupState.
    std::string stateName;
    Handle<OrvelUI> script;
    Handle<Main> main;
    Handle<GameManager> gameManager;
    Handle<UIManager> ui;
};

struct CopyAdapter {
    Handle<Text> text;
    CopyEnum copyEnum{};
};

/// The base of every screen and popup, on its template's root. The UIManager sets `handle`, calls Init, runs Enter to
/// its end, and later runs Exit and destroys it. Each step waits one frame unless overridden.
class OrvelUI : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(anim, enableLoadUnload, assetName, language);

    virtual void Init() {}
    virtual Routine Enter(StateChangePayload payload);
    virtual Routine Exit();
    /// The popup that was stacked over this one has closed.
    virtual Routine RegainFocus();
    /// For the auto-play bot.
    virtual Routine Next();
    virtual void OnBackButtonPressed() {}

    /// Fills `copyList` with every text below it.
    void GatherTextComponents();
    void RefreshCopy();

    UIHandle handle;
    /// By default the Animator on the root.
    OptionalHandle<Animator> anim;
    /// Whether the bundle `assetName`, with an atlas of the same name, is loaded for as long as the view lives.
    bool enableLoadUnload = false;
    std::string assetName;
    std::vector<CopyAdapter> copyList;
    LangSupport language = LangSupport::EN;

protected:
    /// Names the shown and the hidden state as Parameter does.
    void DefaultAnimState();
    bool IsAnimatorState(const std::string& state) const;
    /// Ends one end-of-frame after it first finds the state.
    Routine WaitUntilState(std::string state);
    /// Sets the trigger, then waits for the state.
    Routine Animate(std::string trigger, std::string state);

    std::string STATE_ACTIVE;
    std::string STATE_INACTIVE;
};

}  // namespace gb
