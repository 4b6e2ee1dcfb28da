/*
 * Plays named clips on an object and its children. The first Play() builds one channel for each
 * object and property that any of the clips changes; every Play() then binds those channels to the
 * new clip's tracks and wakes the player. From there AnimationRunner calls Advance() each frame,
 * which samples the tracks into the channels until it returns false. OnClipEnded() is where a
 * subclass may start the next clip.
 */
#include "engine/animation/clip_player.h"

#include <cmath>

#include "engine/animation/animation_runner.h"
#include "engine/assets/fields.h"
#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// An object counts as within itself.
bool IsWithin(const SceneObject& object, const SceneObject& top) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above == &top) return true;
    }
    return false;
}

auto FindClip(auto& clips, std::string_view name) {
    return std::ranges::find_if(clips.list, [name](const auto& entry) { return entry.first == name; });
}

}  // namespace

/// A map from names to clips. Those of a used template stay unless they are named again.
template <>
struct Codec<NamedClips> {
    using ClipCodec = Codec<std::shared_ptr<AnimationClip>>;

    static void Read(const DataNode& node, NamedClips& clips, const DataScope& scope) {
        for (const DataNode& entry : node.Entries()) {
            auto named = FindClip(clips, entry.Key());
            // Inserting at the end keeps the order and the indices of earlier entries. The
            // iterator is taken anew, as growth invalidates the old one.
            if (named == clips.list.end()) named = clips.list.emplace(named, entry.Key(), nullptr);
            ClipCodec::Read(entry, named->second, scope);
            if (!named->second) entry.Fail("expected a clip");
        }
    }
    static DataNode Write(const NamedClips& clips, const DataScope& scope) {
        DataNode map = DataNode::Map();
        for (const auto& [name, clip] : clips.list) map.Append(name, ClipCodec::Write(clip, scope));
        return map;
    }
};

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Add("clips", &ClipPlayer::clips);
    fields.Add("play", &ClipPlayer::play);
    fields.Add("blend", &ClipPlayer::blend).Range(0);
    fields.Add("stagger", &ClipPlayer::stagger);
    fields.Add("reach", &ClipPlayer::reach);
    fields.Action("Play", &ClipPlayer::Play);
    fields.Check(&ClipPlayer::CheckClips);
}

bool ClipPlayer::HasClip(std::string_view name) const {
    return FindClip(clips, name) != clips.list.end();
}

std::string_view ClipPlayer::CurrentClip() const {
    return clip ? clips.list[clipIndex].first : std::string_view();
}

void ClipPlayer::Play(std::string_view name) {
    const auto named = FindClip(clips, name);
    // The clip that is playing goes on undisturbed.
    if (named == clips.list.end()) return LogSink::Error("'{}' has no clip '{}'", Object().name, name);
    // Only before the first clip, while the object is still as authored. The channels cover all
    // clips, so that one clip can undo what another changed.
    if (!clip) MakeChannels();

    // The first clip shows at once, having no earlier one to blend from.
    blendLeft = clip ? blend : 0;
    clip = named->second.get();
    clipIndex = named - clips.list.begin();
    // Puts neighbours out of step: with a stagger of 0.25, a loop at x = 4 starts 1 second in. A
    // clip that ends starts at 0, so none of it is lost.
    time = clip->Loops() ? std::abs(stagger * Object().Position().x) : 0;
    for (auto& [channel, track] : bindings) {
        channel.BeginBlend();
        // A channel that the new clip does not key keeps null here, and so blends back to the
        // authored state.
        track = nullptr;
        for (const ClipTrack& keyed : clip->Tracks()) {
            if (channel.Is(ClipChannel::TargetOf(keyed, Object()), keyed.property)) track = &keyed;
        }
    }
    Wake();
}

float ClipPlayer::MostGrowthOf(const SceneObject& object) const {
    // Scales are relative to the authored pose, and what is stretched one way only does not count.
    float most = 1;
    for (const auto& named : clips.list) {
        for (const ClipTrack& track : named.second->Tracks()) {
            if (track.property != ClipProperty::Scale) continue;
            const SceneObject* target = ClipChannel::TargetOf(track, const_cast<SceneObject&>(Object()));
            // Scaling an object also scales what is below it, so tracks on the objects above count
            // too.
            if (!target || !IsWithin(object, *target)) continue;
            for (const auto& key : track.curve.keys) most = std::max(most, std::min(key.value.x, key.value.y));
        }
    }
    return most;
}

void ClipPlayer::OnActivate() {
    if (clip) {
        // A player that is activated again goes on from where its clip stood.
        Wake();
    } else if (!play.empty()) {
        Play(play);
    }
}

void ClipPlayer::Wake() {
    // The flag stands for a place in the runner's list, so a player is not added twice and
    // advanced twice a frame.
    if (!std::exchange(awake, true)) The<AnimationRunner>().Add(*this);
}

void ClipPlayer::MakeChannels() {
    // Below a UI rectangle, the position is not compared with the camera's view, so such players
    // are never skipped.
    inWorld = !Object().GetComponentInParent<UiRect>();
    for (const auto& named : clips.list) {
        for (const ClipTrack& track : named.second->Tracks()) {
            SceneObject* target = ClipChannel::TargetOf(track, Object());
            if (!target || !ClipChannel::CanChange(*target, track.property)) continue;
            const auto same = [&](const Binding& binding) { return binding.channel.Is(target, track.property); };
            if (std::ranges::none_of(bindings, same)) bindings.push_back({{*target, track.property}});
        }
    }
}

bool ClipPlayer::Advance(float seconds, const std::optional<Rect>& view) {
    // Leaves the runner; OnActivate() wakes it again.
    if (!IsActiveAndEnabled()) return false;
    time += seconds;
    blendLeft = std::max(blendLeft - seconds, 0.0f);
    // Time has already moved on, so a loop comes back into view in step. It stays in the list
    // meanwhile. A clip that ends is never skipped, as its end may lead to another.
    if (clip->Loops() && IsOutOfSight(view)) return true;

    // With a length of 2, a time of 5.5 samples at 1.5. Loops() requires a length above 0, so the
    // remainder is defined.
    const auto clipTime = static_cast<float>(clip->Loops() ? std::fmod(time, clip->Length()) : time);
    // With a blend of 0.2 and 0.05 left, 0.75 of the time has passed and the eased share is
    // 0.9375.
    const float share = blendLeft > 0 ? Evaluate(Ease::OutQuad, 1 - blendLeft / blend) : 1;
    for (auto& [channel, track] : bindings) {
        channel.Show(track ? std::optional(clip->Sample(*track, clipTime)) : std::nullopt, share);
    }
    if (clip->Loops() || HasEndToCome() || blendLeft > 0) return true;

    const std::size_t ended = clipIndex;
    OnClipEnded();
    // A clip started by OnClipEnded() finds the player still awake and does not add it again, so
    // true must be returned to keep it in the list.
    return clipIndex != ended;
}

bool ClipPlayer::IsOutOfSight(const std::optional<Rect>& view) const {
    // The square extends `reach` to each side of the object: a reach of 3 makes it 6 by 6.
    return view && reach && inWorld && !view->Overlaps(Rect::Around(Object().Position(), Vec2(2 * *reach)));
}

// Returns the first problem, or an empty string. MakeChannels() passes over the same bad tracks
// silently, so this is where they are reported.
std::string ClipPlayer::CheckClips() const {
    if (!play.empty() && !HasClip(play)) return fmt::format("there is no clip '{}' to play", play);
    for (const auto& [name, named] : clips.list) {
        for (const ClipTrack& track : named->Tracks()) {
            SceneObject* target = ClipChannel::TargetOf(track, Object());
            if (!target) return fmt::format("clip '{}' names the missing child '{}'", name, track.path);
            if (!ClipChannel::CanChange(*target, track.property)) {
                return fmt::format("clip '{}' tints '{}', which shows nothing", name, track.path);
            }
        }
    }
    return {};
}

}  // namespace engine
