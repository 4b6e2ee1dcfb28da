/*
 * Tests a circle around the pointer's tip in each frame and, when something on the trigger layer
 * overlaps it, swings the pointer aside and back. The handle of the latest swing is kept so that a
 * new hit can replace it.
 */
#include "game/flow/wheel/picker.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/tween/tween_library.h"

using namespace engine;

namespace {

constexpr float kDeflection = -30;
constexpr float kDeflectSeconds = 0.15f;
constexpr float kReturnSeconds = 0.25f;

}  // namespace

void Picker::Describe(Fields<Picker>& fields) {
    fields.Add("_rectTransform", &Picker::_rectTransform).Required();
    fields.Add("_triggerLayer", &Picker::_triggerLayer);
    fields.Add("_checkRadius", &Picker::_checkRadius);
    fields.Add("_offset", &Picker::_offset);
}

void Picker::CheckTrigger() {
    const Vec2 tip(_rectTransform->Object().Position() + _offset);
    if (The<PhysicsWorld2D>().OverlapCircle(tip, _checkRadius, _triggerLayer)) TriggerPointerShake();
}

void Picker::TriggerPointerShake() {
    SceneObject& pointer = _rectTransform->Object();
    // Without this, two sequences would turn the same object. A swing left alone takes 0.15 + 0.25
    // = 0.4 seconds, and an overlap within that time starts it over.
    _pointerTween.Kill();
    _pointerTween = TweenLibrary::Sequence(pointer)
                        .Append(TweenLibrary::Rotate(pointer, {0, 0, kDeflection}, kDeflectSeconds))
                        .Append(TweenLibrary::Rotate(pointer, Vec3(0), kReturnSeconds))
                        .Start();
}
