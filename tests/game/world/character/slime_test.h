#pragma once

#include <functional>

#include "engine/core/math.h"
#include "game/world/character/character_controller.h"
#include "support/engine_test.h"

/// The shipped slime on terrain that the test lays out, steered through the joystick's signals.
class SlimeTest : public EngineTest {
protected:
    using Mode = CharacterController::CharacterState;
    using Vec2 = engine::Vec2;

    SlimeTest();

    /// Empties the scene but for a long floor at y = 0.
    void NewCourse();
    void Terrain(const std::vector<Vec2>& points);
    void Block(Vec2 min, Vec2 max) { Terrain({min, {max.x, min.y}, max, {min.x, max.y}}); }
    /// A box on the ground layer, to be moved by hand. `more` is further YAML.
    engine::SceneObject& Platform(Vec2 centre, Vec2 size, const std::string& more = "");

    /// Spawns the slime and gives it half a second to settle. `changes` are fields of its controller.
    void Start(Mode mode, Vec2 at = {0, 1}, const std::string& changes = "");
    void SetMode(Mode mode, const std::string& skin = "Voruz");
    void Steer(Vec2 direction);
    /// Whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 5);
    /// The greatest value that `measure` takes during that time.
    float Greatest(const std::function<float()>& measure, double seconds);

    Vec2 Position() const { return slime->Object().Position(); }
    /// Of the picture, which is 2 by 2 when nothing presses on it.
    float Height() const;
    /// Whether the skin crosses itself or has let a vertebra out.
    bool IsTangled() const;

    engine::Ref<CharacterController> slime;
};
