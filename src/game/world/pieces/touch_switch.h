#pragma once

#include <string>

#include "engine/core/event_slot.h"
#include "engine/scene/editor_outlines.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_component.h"

namespace engine {
class Animator;
}

/// What buttons and levers share: an upright box in which they feel a touch, and an animator that shows their state.
class TouchSwitch : public engine::SceneComponent, public engine::IEditorOutlined {
public:
    static void Describe(engine::Fields<TouchSwitch>& fields);

    void DrawOutlines(engine::EditorOutlines& outlines) const final;

protected:
    explicit TouchSwitch(engine::Color outline) : outlineColor(outline) {}

    bool IsTouched() const;
    /// Sets the animator's trigger, then raises the event.
    void Announce(const std::string& trigger, const engine::EventSlot<>& event);

private:
    engine::Vec2 _boxSize{1, 1};
    engine::Ref<engine::SceneObject> _boxCenter;
    engine::LayerMask _playerLayer;
    engine::Ref<engine::Animator> _animator;

    engine::Color outlineColor;
};
