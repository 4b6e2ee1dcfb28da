/*
 * Reads keyed clips from data and samples them. Under "tracks", each key names an object and each
 * entry below it a property with its curve, which becomes one ClipTrack. Values of every kind are
 * packed into four floats, so that a single curve type serves them all; ClipChannel unpacks them
 * by property.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/curve_codec.h"
#include "engine/assets/fields.h"

namespace engine {
namespace {

template <class V>
V ReadOver(const DataNode& node, V value) {
    // What the codec does not write keeps the starting value that the caller passed.
    Codec<V>::Read(node, value, {});
    return value;
}

ClipProperty ReadProperty(const DataNode& entry) {
    // In the order of ClipProperty, because the index found is cast to it: "alpha" is at 4, as is
    // ClipProperty::Alpha.
    static constexpr std::string_view kKeys[] = {"move", "turn", "scale", "color", "alpha", "active"};
    const auto* const key = std::ranges::find(kKeys, entry.Key());
    if (key == std::end(kKeys)) {
        entry.Fail("a clip cannot change '" + entry.Key() + "'; it has move, turn, scale, color, alpha, active, ease");
    }
    return static_cast<ClipProperty>(key - kKeys);
}

ClipValue ReadValue(const DataNode& node, ClipProperty property) {
    switch (property) {
        case ClipProperty::Move:
            return {ReadOver(node, Vec3(0)), 0};
        case ClipProperty::Turn:
            // A lone number turns about z: 90 becomes (0, 0, 90).
            return {node.IsList() ? ReadOver(node, Vec3(0)) : Vec3(0, 0, node.Float()), 0};
        case ClipProperty::Scale:
            // A lone number scales x and y alike and leaves depth at 1: 2 becomes (2, 2, 1).
            return {node.IsList() ? ReadOver(node, Vec3(1)) : Vec3(Vec2(node.Float()), 1), 0};
        case ClipProperty::Alpha:
            // Fills all four numbers, so the alpha is also in the place where a colour keeps it.
            return ClipValue(node.Float());
        case ClipProperty::Active:
            return ClipValue(node.Bool());
        case ClipProperty::Color:
            break;
    }
    const Color color = ReadOver(node, Color());
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

template <>
struct Codec<ClipTracks> {
    static void Read(const DataNode& node, ClipTracks& tracks, const DataScope&) {
        // Starts afresh, dropping tracks read earlier, and keeps the node so that Write() can give
        // it back unchanged.
        tracks = {.list = {}, .asWritten = node};
        for (const DataNode& object : node.Entries()) {
            const DataNode* easeEntry = object.Find("ease");
            const auto ease = easeEntry ? std::optional(ReadOver(*easeEntry, Ease::Linear)) : std::nullopt;
            for (const DataNode& entry : object.Entries()) {
                // Compared by address: the ease entry is a setting for all tracks of this object,
                // wherever it stands among them.
                if (&entry == easeEntry) continue;
                const ClipProperty property = ReadProperty(entry);
                const auto readValue = [property](const DataNode& value) { return ReadValue(value, property); };
                tracks.list.push_back({object.Key(), property, ReadCurve<ClipValue>(entry, readValue), ease});
                tracks.end = std::max(tracks.end, tracks.list.back().curve.keys.back().time);
            }
        }
    }
    static DataNode Write(const ClipTracks& tracks, const DataScope&) {
        return tracks.asWritten.IsNull() ? DataNode::Map() : tracks.asWritten;
    }
};

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("loop", &AnimationClip::loop);
    fields.Add("length", &AnimationClip::length).Range(0);
    fields.Add("ease", &AnimationClip::ease);
    fields.Add("tracks", &AnimationClip::tracks);
}

ClipValue AnimationClip::Sample(const ClipTrack& track, float time) const {
    // A switch is held from key to key. Halfway between off and on would be 0.5, which ClipChannel
    // takes as on.
    if (track.property == ClipProperty::Active) return track.curve.Held(time);
    return track.curve.At(time, track.ease.value_or(ease));
}

}  // namespace engine
