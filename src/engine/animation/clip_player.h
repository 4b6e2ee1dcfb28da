#pragma once

#include "engine/animation/clip_channel.h"
#include "engine/render/swelling.h"
#include "engine/scene/scene_component.h"

namespace engine {

struct NamedClips {
    std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> list;
};

/// Plays named clips on its object and those below it, one at a time, in scaled time. What the current clip does not
/// key goes back to how it was authored. A clip that has ended holds its last pose and costs nothing; while the
/// player is inactive, its clip waits.
class ClipPlayer : public SceneComponent, public Swelling {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    bool HasClip(std::string_view name) const;
    /// From its beginning; it shows by the time the frame is drawn. An unknown name is logged.
    void Play(std::string_view name);
    /// The name of the clip last played, or an empty text.
    std::string_view CurrentClip() const;

    float MostGrowthOf(const SceneObject& object) const override;

protected:
    void OnActivate() override;
    virtual void OnClipEnded() {}
    /// Whether it is in the middle of a clip that does not loop.
    bool HasEndToCome() const { return clip && !clip->Loops() && time < clip->Length(); }

    /// Seconds over which one clip gives way to the next.
    float blend = 0;

private:
    friend class AnimationRunner;

    /// Returns whether there is more to do in the next frame.
    bool Advance(float seconds, const std::optional<Rect>& view);
    bool IsOutOfSight(const std::optional<Rect>& view) const;
    void Wake();
    void MakeChannels();
    std::string CheckClips() const;

    NamedClips clips;
    std::string play;
    float stagger = 0;
    std::optional<float> reach = 4;

    struct Binding {
        ClipChannel channel;
        const ClipTrack* track = nullptr;  // of the current clip
    };
    std::vector<Binding> bindings;
    const AnimationClip* clip = nullptr;
    std::size_t clipIndex = 0;
    double time = 0;
    float blendLeft = 0;
    bool inWorld = true;
    bool awake = false;
};

}  // namespace engine
