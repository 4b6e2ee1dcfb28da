#pragma once

#include "engine/core/math.h"
#include "engine/scene/editor_outlines.h"
#include "engine/scene/scene_component.h"
#include "engine/tween/tween.h"

/// Travels between where it starts and a target in the world: to and fro, or one way on command.
class MovingPlatform final : public engine::SceneComponent, public engine::IEditorOutlined {
public:
    static void Describe(engine::Fields<MovingPlatform>& fields);

    void StartLooping();
    /// Stops where it stands. A later start goes on towards the same end.
    void StopLooping();
    /// Each takes the full duration, from wherever it stands.
    void MoveToTarget() { MoveTo(_targetPosition); }
    void MoveToStart() { MoveTo(_startPosition); }

    void DrawOutlines(engine::EditorOutlines& outlines) const override;

private:
    void OnFirstFrame() override;

    void LoopMovement();
    void EndLeg();
    void MoveTo(engine::Vec2 end);
    engine::Tween TripTo(engine::Vec2 end);

    bool _startLooping = false;
    engine::Vec2 _targetPosition{0};
    /// Before every leg of the loop.
    float _startDelay = 0;
    float _moveDuration = 1;
    float _delayBetweenMoves = 1;
    engine::Ease _easeType = engine::Ease::Linear;

    engine::Vec2 _startPosition{0};
    bool _movingToTarget = true;
    engine::TweenHandle _currentTween;
    bool _isLooping = false;
};
