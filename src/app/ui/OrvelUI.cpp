/*
 * Supplies the default steps of a screen or popup and helpers for its texts and animations.
 * GatherTextComponents fills copyList, from which RefreshCopy later sets each text in the chosen
 * language.
 */
#include "app/ui/OrvelUI.h"

#include "app/config/Parameter.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace gb {

Routine OrvelUI::Enter(StateChangePayload) {
    co_await NextFrame();
}

Routine OrvelUI::Exit() {
    co_await NextFrame();
}

Routine OrvelUI::RegainFocus() {
    co_await NextFrame();
}

Routine OrvelUI::Next() {
    co_await NextFrame();
}

void OrvelUI::GatherTextComponents() {
    constexpr auto UNASSIGNED = static_cast<CopyEnum>(5);
    copyList.clear();
    for (Text* text : Object()->GetAllInChildren<Text>()) copyList.push_back({text, UNASSIGNED});
}

void OrvelUI::RefreshCopy() {
    if (copyList.empty()) return;
    std::vector<std::string> texts;
    CopyManager::LoadLanguageData(texts, language);
    // The enum value is the index into the language's texts; at() throws std::out_of_range when
    // there is no such entry.
    for (const CopyAdapter& adapter : copyList) adapter.text->text = texts.at(static_cast<size_t>(adapter.copyEnum));
}

void OrvelUI::DefaultAnimState() {
    STATE_ACTIVE = Parameter::STATE_ACTIVE;
    STATE_INACTIVE = Parameter::STATE_INACTIVE;
}

bool OrvelUI::IsAnimatorState(const std::string& state) const {
    return anim->IsInState(state);
}

// The name is taken by value, so the routine keeps its own copy across its waits.
Routine OrvelUI::WaitUntilState(std::string state) {
    for (bool isThere = false; !isThere;) {
        isThere = IsAnimatorState(state);
        co_await EndOfFrame();
    }
}

Routine OrvelUI::Animate(std::string trigger, std::string state) {
    // The trigger comes before the wait, which ends early if the animator is already in that
    // state.
    anim->SetTrigger(trigger);
    co_await WaitUntilState(state);
}

}  // namespace gb
