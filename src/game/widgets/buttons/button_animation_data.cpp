/*
 * Describes how the button animation data is read from assets, and gives its flags a codec of
 * their own. The flags are authored as names and combined into a bit set, which AdvancedButton
 * later tests with HasFlag. The property structs nest: a phase holds four properties, and each of
 * those has a value, a duration and an ease.
 */
#include "game/widgets/buttons/button_animation_data.h"

#include "engine/assets/fields.h"

using Tarnvel::UIExtenstions::AnimationFlags;

// Stands ahead of the Describe methods, since a specialisation has to be declared before a use
// that would instantiate the general template.
template <>
struct engine::Codec<AnimationFlags> {
    static void Read(const DataNode& node, AnimationFlags& flags, const DataScope&) {
        flags = AnimationFlags::None;
        // A lone name is treated as a list of one. Color and Position give 1 | 4 = 5, and an empty
        // list leaves None.
        for (const DataNode& name : node.IsList() ? std::span(node.Items()) : std::span(&node, 1)) {
            flags = flags | static_cast<AnimationFlags>(ReadEnumValue(name, EnumMembers<AnimationFlags>()));
        }
    }
    static DataNode Write(AnimationFlags flags, const DataScope&) {
        using enum AnimationFlags;
        DataNode names = DataNode::List();
        // Goes through the single bits only, so 15 is written as four names and None as an empty
        // list.
        for (const AnimationFlags flag : {Color, Scale, Position, Rotation}) {
            if (HasFlag(flags, flag)) names.Append(DataNode::Scalar(EnumName(flag)));
        }
        return names;
    }
};

namespace Tarnvel::UIExtenstions {

template <class T>
void AnimationProperty<T>::Describe(engine::Fields<AnimationProperty>& fields) {
    fields.Add("value", &AnimationProperty::value);
    // Negative durations are out of range.
    fields.Add("duration", &AnimationProperty::duration).Range(0);
    fields.Add("ease", &AnimationProperty::ease);
}

void AnimationProperties::Describe(engine::Fields<AnimationProperties>& fields) {
    fields.Add("color", &AnimationProperties::color);
    fields.Add("scale", &AnimationProperties::scale);
    fields.Add("rotation", &AnimationProperties::rotation);
    fields.Add("position", &AnimationProperties::position);
}

float AnimationProperties::GetTotalDuration() const {
    // Unflagged parts count too: a scale of 0.1 s beside the default 0.2 s of the others still
    // gives 0.2 s, which is how long AdvancedButton waits between phases.
    return std::max({color.duration, scale.duration, rotation.duration, position.duration});
}

void ButtonAnimationData::Describe(engine::Fields<ButtonAnimationData>& fields) {
    fields.Add("animateOnPointerEnter", &ButtonAnimationData::animateOnPointerEnter);
    fields.Add("animateOnPointerExit", &ButtonAnimationData::animateOnPointerExit);
    fields.Add("animateOnPointerDown", &ButtonAnimationData::animateOnPointerDown);
    fields.Add("animateOnPointerUp", &ButtonAnimationData::animateOnPointerUp);
    fields.Add("animateOnClick", &ButtonAnimationData::animateOnClick);
    fields.Add("animateOnNormalLoop", &ButtonAnimationData::animateOnNormalLoop);
    fields.Add("propertiesOnPointerEnter", &ButtonAnimationData::propertiesOnPointerEnter);
    fields.Add("propertiesOnPointerExit", &ButtonAnimationData::propertiesOnPointerExit);
    fields.Add("propertiesOnPointerDown", &ButtonAnimationData::propertiesOnPointerDown);
    fields.Add("propertiesOnPointerUp", &ButtonAnimationData::propertiesOnPointerUp);
    fields.Add("propertiesOnStartClick", &ButtonAnimationData::propertiesOnStartClick);
    fields.Add("propertiesOnEndClick", &ButtonAnimationData::propertiesOnEndClick);
    fields.Add("propertiesOnStartNormalLoop", &ButtonAnimationData::propertiesOnStartNormalLoop);
    fields.Add("propertiesOnEndNormalLoop", &ButtonAnimationData::propertiesOnEndNormalLoop);
}

}  // namespace Tarnvel::UIExtenstions
