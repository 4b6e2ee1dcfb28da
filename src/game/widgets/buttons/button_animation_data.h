#pragma once

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Tarnvel::UIExtenstions {

/// Authored as one name or a list of them.
enum class AnimationFlags { None = 0, Color = 1, Scale = 2, Position = 4, Rotation = 8, All = 15 };

constexpr AnimationFlags operator|(AnimationFlags a, AnimationFlags b) {
    return static_cast<AnimationFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(AnimationFlags flags, AnimationFlags flag) {
    return (flags | flag) == flags;
}

/// A value to tween to.
template <class T>
struct AnimationProperty {
    static void Describe(engine::Fields<AnimationProperty>& fields);

    explicit AnimationProperty(T target) : value(target) {}

    T value;
    float duration = 0.2f;
    engine::Ease ease = engine::Ease::InOutQuad;
};

struct AnimationProperties {
    static void Describe(engine::Fields<AnimationProperties>& fields);

    /// The longest of the four, whether it is animated or not.
    float GetTotalDuration() const;

    AnimationProperty<engine::Color> color{engine::Color()};
    AnimationProperty<engine::Vec3> scale{engine::Vec3(1)};
    /// In the world, in Euler degrees.
    AnimationProperty<engine::Vec3> rotation{engine::Vec3(0)};
    /// From where the button was created.
    AnimationProperty<engine::Vec3> position{engine::Vec3(0)};
};

/// What an AdvancedButton animates in each phase, and where to. One serves many buttons.
class ButtonAnimationData final : public engine::DataAsset {
public:
    static void Describe(engine::Fields<ButtonAnimationData>& fields);

    AnimationFlags animateOnPointerEnter{}, animateOnPointerExit{};
    AnimationFlags animateOnPointerDown{}, animateOnPointerUp{};
    AnimationFlags animateOnClick{}, animateOnNormalLoop{};

    AnimationProperties propertiesOnPointerEnter, propertiesOnPointerExit;
    AnimationProperties propertiesOnPointerDown, propertiesOnPointerUp;
    AnimationProperties propertiesOnStartClick, propertiesOnEndClick;
    AnimationProperties propertiesOnStartNormalLoop, propertiesOnEndNormalLoop;
};

}  // namespace Tarnvel::UIExtenstions
