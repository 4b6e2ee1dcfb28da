#pragma once

#include "engine/assets/object_template.h"

/// For trying soft bodies out: drops short-lived balls, and now and then a soft rock, to either side of its object.
class RainBalls final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<RainBalls>& fields);

private:
    void OnStep() override;

    std::shared_ptr<engine::ObjectTemplate> ball;
    std::shared_ptr<engine::ObjectTemplate> squishrock;
    int frameCount = 0;
};
