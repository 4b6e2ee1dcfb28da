#pragma once

#include <optional>

#include <glm/vec4.hpp>

#include "engine/animation/curve.h"
#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"

namespace engine {

/// What a clip can change. The first three are relative to an object's authored pose.
enum class ClipProperty { Move, Turn, Scale, Color, Alpha, Active };

/// The value of any ClipProperty, in as many of its numbers as that needs.
using ClipValue = glm::vec4;

struct ClipTrack {
    /// Below the player's object, or "self".
    std::string path;
    ClipProperty property;
    Curve<ClipValue> curve;
    /// In place of the clip's.
    std::optional<Ease> ease;
};

struct ClipTracks {
    std::vector<ClipTrack> list;
    /// The time of the last key.
    float end = 0;
    DataNode asWritten;
};

/// Keyed changes to an object and those below it, played by a ClipPlayer or an Animator.
class AnimationClip final : public DataAsset {
public:
    static void Describe(Fields<AnimationClip>& fields);

    bool Loops() const { return loop && Length() > 0; }
    float Length() const { return std::max(length, tracks.end); }
    const std::vector<ClipTrack>& Tracks() const { return tracks.list; }
    ClipValue Sample(const ClipTrack& track, float time) const;

private:
    bool loop = false;
    float length = 0;
    Ease ease = Ease::InOutSine;
    ClipTracks tracks;
};

}  // namespace engine
