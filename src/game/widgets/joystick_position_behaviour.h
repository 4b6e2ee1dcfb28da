#pragma once

#include <optional>

#include "engine/scene/scene_component.h"
#include "engine/ui/ui_pointer.h"

class JoyStick;
namespace engine {
class UiRect;
}

namespace InputTools {

/// An area in which a joystick floats: it jumps under a press, and goes home on the release. The joystick must share
/// the area's parent. Of several fingers, the last to land steers.
class JoystickPositionBehaviour final : public engine::SceneComponent,
                                        public engine::IPressReceiver,
                                        public engine::IDragReceiver {
public:
    static void Describe(engine::Fields<JoystickPositionBehaviour>& fields);

    void OnPointerDown(const engine::UiPointerData& eventData) override;
    void OnDrag(const engine::UiPointerData& eventData) override;
    void OnPointerUp(const engine::UiPointerData& eventData) override;

private:
    void OnDeactivate() override;
    void Release(const engine::UiPointerData& eventData);

    engine::Ref<JoyStick> _joystick;
    engine::Ref<engine::UiRect> _joystickTransform;
    /// An anchored position, so that it survives a resize. Taken as the joystick leaves home.
    engine::Vec2 defaultPos{0};
    std::optional<engine::PointerId> steering;
};

}  // namespace InputTools
