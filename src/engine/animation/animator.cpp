/*
 * Chooses which clip a ClipPlayer shows. Activation, a changed boolean and the end of a clip all
 * call Take() without a trigger, and SetTrigger() calls it with one. Take() goes through the
 * transitions in order, so their order is their priority.
 */
#include "engine/animation/animator.h"

#include "engine/assets/fields.h"

namespace engine {

void Animator::Transition::Describe(Fields<Transition>& fields) {
    fields.Add("from", &Transition::from);
    fields.Add("to", &Transition::to);
    fields.Add("when", &Transition::when);
    fields.Add("trigger", &Transition::trigger);
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Include<ClipPlayer>();
    fields.Add("transitions", &Animator::transitions);
    fields.Action("SetTrigger", &Animator::SetTrigger);
    fields.Check(&Animator::CheckTransitions);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (GetBool(name) == value) return;
    if (value) {
        setBools.emplace_back(name);
    } else {
        std::erase(setBools, name);
    }
    // During a clip that has yet to end nothing is taken; OnClipEnded() then looks at the booleans
    // as they stand.
    if (!HasEndToCome()) Take({});
}

bool Animator::GetBool(std::string_view name) const {
    return std::ranges::find(setBools, name) != setBools.end();
}

void Animator::SetTrigger(std::string_view name) {
    // An empty name would match the transitions without a trigger and cut a running clip short.
    if (!name.empty()) Take(name);
}

void Animator::OnActivate() {
    // Goes first, as it may start the initial clip, which `from` is compared with.
    ClipPlayer::OnActivate();
    if (!HasEndToCome()) Take({});
}

void Animator::Take(std::string_view trigger) {
    const auto taken = std::ranges::find_if(transitions, [&](const Transition& t) {
        return t.trigger == trigger && (t.from.empty() || t.from == CurrentClip()) &&
               (t.when.empty() || GetBool(t.when));
    });
    // Without a trigger, a match that leads to the current clip does not restart it, yet still
    // hides later matches. A trigger may restart it.
    if (taken != transitions.end() && (!trigger.empty() || taken->to != CurrentClip())) Play(taken->to);
}

std::string Animator::CheckTransitions() const {
    for (const Transition& transition : transitions) {
        if (!HasClip(transition.to)) return "a transition leads to the unknown clip '" + transition.to + "'";
        if (!transition.from.empty() && !HasClip(transition.from)) {
            return "a transition comes from the unknown clip '" + transition.from + "'";
        }
    }
    return {};
}

}  // namespace engine
