/*
 * Reads states and transitions from an element into a machine that copies share, and plays one
 * state's clip at a time on its own object. SetTrigger only records a request; OnAnimate acts on
 * it later, once per frame. There a fitting transition comes first, otherwise the clip advances
 * and may lead on to its next state. Every change of state goes through Enter, which restarts the
 * playback.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Element.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(Animator);

/// What every copy of the template shares.
struct Animator::Machine {
    struct State {
        Clip clip;
        Playback::Options options;
        std::optional<size_t> next;
    };
    struct Transition {
        std::string trigger;
        /// Any state when empty.
        std::vector<size_t> from;
        size_t to;
        float blend;
    };

    // States are read in a first pass, so that a transition or a next attribute may name a state
    // written further down. In the second pass the iterator moves on with each State child, which
    // matches because AddState appended them in the same order.
    explicit Machine(const Element& element) {
        for (const Element& child : element.children) {
            if (child.tag == "State") AddState(child);
        }
        if (states.empty()) element.Fail("needs a State");
        auto state = states.begin();
        for (const Element& child : element.children) {
            if (child.tag == "Transition") AddTransition(child);
            if (child.tag != "State") continue;
            if (const std::string* next = child.Find("next")) state->next = IndexOf(*next, child);
            ++state;
        }
    }

    void AddState(const Element& source) {
        source.AllowOnly({"name", "loop", "next", "length", "blend", "hold"});
        // All states add to the same channel list, so a track's channel index means the same in
        // every clip and one Bind serves them all.
        states.push_back({Clip::Read(source, channels),
                          {.loop = source.Get("loop", false),
                           .blend = source.Get("blend", 0.0f),
                           .hold = source.Get("hold", false)}});
    }

    void AddTransition(const Element& source) {
        source.AllowOnly({"trigger", "to", "from", "blend"});
        Transition transition{source.Require<std::string>("trigger")};
        for (const std::string& name : source.Get<std::vector<std::string>>("from", {})) {
            transition.from.push_back(IndexOf(name, source));
        }
        // The target defaults to the state named like the trigger: a transition with only the
        // trigger Jump leads to the state Jump, with that state's own blend.
        transition.to = IndexOf(source.Get("to", transition.trigger), source);
        transition.blend = source.Get("blend", states[transition.to].options.blend);
        transitions.push_back(std::move(transition));
    }

    size_t IndexOf(const std::string& name, const Element& asker) const {
        // With duplicate names the first state is found.
        const auto found = std::ranges::find(states, name, [](const State& state) { return state.clip.name; });
        if (found == states.end()) asker.Fail("names the unknown state " + name);
        return found - states.begin();
    }

    std::vector<Channel> channels;
    std::vector<State> states;
    std::vector<Transition> transitions;
};

void Animator::ReadTemplate(const Element& element) {
    // The machine is shared, but the channels are bound to this copy's objects.
    machine = element.Shared<Machine>([&] { return Machine(element); });
    playback.Bind(machine->channels, *Object());
}

bool Animator::HasTrigger(std::string_view trigger) const {
    return std::ranges::count(machine->transitions, trigger, &Machine::Transition::trigger) > 0;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!HasTrigger(trigger)) return Log::Error("The animator of {} has no trigger {}", Object()->name, trigger);
    // A trigger is held once however often it is set, so it causes one transition at most until it
    // is set again.
    if (std::ranges::count(triggers, trigger) == 0) triggers.emplace_back(trigger);
}

void Animator::SetOnlyTrigger(std::string_view trigger) {
    triggers.clear();
    SetTrigger(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(triggers, trigger);
}

const std::string& Animator::State() const {
    return machine->states[state].clip.name;
}

void Animator::OnAnimate() {
    // A frame that takes a transition does not advance the clip. Triggers without a fitting
    // transition stay set and do not hold the clip up.
    if (!triggers.empty() && TakeTransition()) return;
    playback.Advance(unscaled ? Time::UnscaledDelta() : Time::Delta(),
                     [this](const auto& name) { onEvent.Emit(name); });
    const std::optional<size_t> next = machine->states[state].next;
    if (next && playback.HasEnded()) Enter(*next, machine->states[*next].options.blend);
}

// In the order they were set, so that the last one set is where the animator ends up.
bool Animator::TakeTransition() {
    // Takes one transition per call; later triggers wait for the next frame. If A and B are set
    // and only B fits the present state, B is used and A stays. For one trigger, the first fitting
    // transition as written wins.
    for (auto trigger = triggers.begin(); trigger != triggers.end(); ++trigger) {
        for (const Machine::Transition& transition : machine->transitions) {
            if (transition.trigger != *trigger) continue;
            if (!transition.from.empty() && std::ranges::count(transition.from, state) == 0) continue;
            // Erasing invalidates the loop's iterator, so the method must return without going
            // round again.
            triggers.erase(trigger);
            Enter(transition.to, transition.blend);
            return true;
        }
    }
    return false;
}

void Animator::Enter(size_t next, float blend) {
    state = next;
    // Works on a copy, because the machine is shared and the caller's blend replaces the state's
    // own. OnEnable passes 0.
    Playback::Options options = machine->states[state].options;
    options.blend = blend;
    playback.Start(machine->states[state].clip, options);
}

}  // namespace gb
