#pragma once

#include "engine/animation/clip_player.h"

namespace engine {

/// A ClipPlayer that picks its clips by boolean parameters and triggers: of its transitions, the first that applies
/// is taken. A trigger acts at once, or else is forgotten. The other transitions wait for the end of a clip that does
/// not loop. A parameter that no transition names changes nothing.
class Animator final : public ClipPlayer {
public:
    struct Transition {
        static void Describe(Fields<Transition>& fields);

        /// Clip names; without `from` it applies in every clip.
        std::string from, to;
        /// The boolean that must be set, and the trigger that it answers, if any.
        std::string when, trigger;
    };

    Animator() { blend = 0.1f; }
    static void Describe(Fields<Animator>& fields);

    /// Cheap enough to be called in every frame with the same value.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);

private:
    void OnActivate() override;
    void OnClipEnded() override { Take({}); }
    /// Takes the first transition that applies and has this trigger, or none.
    void Take(std::string_view trigger);
    std::string CheckTransitions() const;

    std::vector<Transition> transitions;
    std::vector<std::string> setBools;
};

}  // namespace engine
