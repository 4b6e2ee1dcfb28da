#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/rotation.h"

namespace engine {

class SceneComponent;
class SceneObject;
class UiRect;

/// One property of one object, as clips change it. It remembers the authored state that they start from.
class ClipChannel {
public:
    /// The object that a track names, seen from the object that plays it.
    static SceneObject* TargetOf(const ClipTrack& track, SceneObject& player);
    /// Whether the object has anything that this property changes.
    static bool CanChange(SceneObject& object, ClipProperty property);

    ClipChannel(SceneObject& target, ClipProperty changed);

    bool Is(const SceneObject* target, ClipProperty changed) const { return object == target && property == changed; }
    /// The next blend starts from what it shows now.
    void BeginBlend() { from = shown; }
    /// Shows the share `blend` of the way to `value`, or without one to the authored state.
    void Show(const std::optional<ClipValue>& value, float blend);

private:
    void ShowTint();

    Ref<SceneObject> object;
    ClipProperty property;
    Ref<SceneComponent> tinted;
    Ref<UiRect> rect;  // a UI rectangle moves from its anchors, which follow the screen
    Vec3 authoredVector{0};
    Rotation authoredRotation;
    ClipValue rest{0}, from{0}, shown{0};
};

}  // namespace engine
