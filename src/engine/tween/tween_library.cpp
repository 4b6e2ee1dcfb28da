#include "engine/tween/tween_library.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

auto EulerSetter(SceneObject& object) {
    return [&object](Vec3 angles) { object.SetWorldRotation(Rotation::FromEuler(angles)); };
}

}  // namespace

Tween TweenLibrary::Move(SceneObject& object, Vec3 to, float seconds) {
    const auto get = [&object] { return object.Position(); };
    const auto set = [&object](Vec3 position) { object.SetPosition(position); };
    return Value(object, get, set, to, seconds);
}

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
        return angles + 360.0f * glm::round((to - angles) / 360.0f);
    };
    return Value(object, getNearest, EulerSetter(object), to, seconds);
}

Tween TweenLibrary::Spin(SceneObject& object, Vec3 to, float seconds) {
    const auto get = [&object] { return object.WorldRotation().Euler(); };
    return Value(object, get, EulerSetter(object), to, seconds);
}

Tween TweenLibrary::Sequence(const Tracked& owner) {
    return Tween(owner, 0, nullptr).Eased(Ease::Linear);
}

TweenHandle TweenLibrary::DelayedCall(const Tracked& owner, float seconds, Delegate<> call) {
    return Tween(owner, seconds, nullptr).Then(std::move(call)).Start(TweenClock::Real);
}

void TweenLibrary::KillAll(const Tracked& target) {
    The<TweenRunner>().KillAll(target);
}

}  // namespace engine
