/*
 * Makes tweens for common properties by pairing a getter with a setter and passing both to Value.
 * The getter runs once, when the delay is over, and the setter on each later update. Both hold
 * references, so the object passed as target must be the one they touch: its lifetime is what
 * stops the calls.
 */
#include "engine/tween/tween_library.h"

#include "engine/core/runtime.h"
#include "engine/render/scene_camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/ui_alpha_group.h"
#include "engine/ui/ui_graphic.h"

namespace engine {
namespace {

// Blends angles rather than rotations, which lets a tween pass through more than one full turn.
auto EulerSetter(SceneObject& object) {
    return [&object](Vec3 angles) { object.SetWorldRotation(Rotation::FromEuler(angles)); };
}

}  // namespace

Tween TweenLibrary::Move(SceneObject& object, Vec3 to, float seconds) {
    const auto get = [&object] { return object.Position(); };
    const auto set = [&object](Vec3 position) { object.SetPosition(position); };
    return Value(object, get, set, to, seconds);
}

// Works relative to the parent, so the object still follows a parent that moves meanwhile.
Tween TweenLibrary::MoveLocal(SceneObject& object, Vec3 to, float seconds) {
    const auto get = [&object] { return object.LocalPosition(); };
    const auto set = [&object](Vec3 position) { object.SetLocalPosition(position); };
    return Value(object, get, set, to, seconds);
}

Tween TweenLibrary::Scale(SceneObject& object, Vec3 to, float seconds) {
    const auto get = [&object] { return object.LocalScale(); };
    const auto set = [&object](Vec3 scale) { object.SetLocalScale(scale); };
    return Value(object, get, set, to, seconds);
}

Tween TweenLibrary::Rotate(SceneObject& object, Vec3 to, float seconds) {
    const auto getNearest = [&object, to] {
        const Vec3 angles = object.WorldRotation().Euler();
        // Shifts the start by whole turns to within 180 degrees of the goal on each axis. From 350
        // to 10, the rounded quotient is -1, so the start becomes -10 and the object turns 20
        // degrees forward instead of 340 back.
        return angles + 360.0f * glm::round((to - angles) / 360.0f);
    };
    return Value(object, getNearest, EulerSetter(object), to, seconds);
}

Tween TweenLibrary::Spin(SceneObject& object, Vec3 to, float seconds) {
    // The start is not shifted here, so going from 90 to 720 turns through 630 degrees.
    const auto get = [&object] { return object.WorldRotation().Euler(); };
    return Value(object, get, EulerSetter(object), to, seconds);
}

Tween TweenLibrary::Zoom(SceneCamera& camera, float toOrthographicSize, float seconds) {
    const auto get = [&camera] { return camera.orthographicSize; };
    const auto set = [&camera](float size) { camera.orthographicSize = size; };
    return Value(camera, get, set, toOrthographicSize, seconds);
}

Tween TweenLibrary::Fade(SpriteRenderer& sprite, float toAlpha, float seconds) {
    const auto get = [&sprite] { return sprite.color.a; };
    // Writes alpha alone, leaving the other channels free to change during the fade.
    const auto set = [&sprite](float alpha) { sprite.color.a = alpha; };
    return Value(sprite, get, set, toAlpha, seconds);
}

Tween TweenLibrary::Fade(UiAlphaGroup& group, float toAlpha, float seconds) {
    const auto get = [&group] { return group.Alpha(); };
    const auto set = [&group](float alpha) { group.SetAlpha(alpha); };
    return Value(group, get, set, toAlpha, seconds);
}

Tween TweenLibrary::Recolor(UiGraphic& graphic, Color to, float seconds) {
    const auto get = [&graphic] { return graphic.GetColor(); };
    // Writes the whole colour, alpha included, so it would compete with anything else that changes
    // this graphic's alpha.
    const auto set = [&graphic](Color color) { graphic.SetColor(color); };
    return Value(graphic, get, set, to, seconds);
}

Tween TweenLibrary::MoveAnchored(UiRect& rect, Vec2 to, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition(); };
    const auto set = [&rect](Vec2 position) { rect.SetAnchoredPosition(position); };
    return Value(rect, get, set, to, seconds);
}

Tween TweenLibrary::Sequence(const Tracked& owner) {
    // The length starts at 0 and grows with each part added. Linear replaces the default OutQuad,
    // which would distort the timing of the parts.
    return Tween(owner, 0, nullptr).Eased(Ease::Linear);
}

TweenHandle TweenLibrary::DelayedCall(const Tracked& owner, float seconds, Delegate<> call) {
    // A tween without a setter is a plain timer: its duration is the wait, and its completion
    // makes the call.
    return Tween(owner, seconds, nullptr).Then(std::move(call)).Start(TweenClock::Real);
}

void TweenLibrary::KillAll(const Tracked& target) {
    The<TweenRunner>().KillAll(target);
}

}  // namespace engine
