/*
 * Moves its object with tweens, of which _currentTween holds the latest. The loop is a chain:
 * LoopMovement starts a leg, EndLeg turns round and schedules the next LoopMovement, and so on
 * while _isLooping is set. With the default times a leg and its pause take 0 + 1 + 1 = 2 seconds.
 */
#include "game/world/pieces/moving_platform.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween_library.h"

using namespace engine;

namespace {

// Names the pending call between two legs, so that StopLooping can cancel it.
constexpr std::string_view kNextLeg = "LoopMovement";

}  // namespace

void MovingPlatform::Describe(Fields<MovingPlatform>& fields) {
    fields.Add("_startLooping", &MovingPlatform::_startLooping);
    fields.Add("_targetPosition", &MovingPlatform::_targetPosition);
    fields.Add("_startDelay", &MovingPlatform::_startDelay).Range(0);
    fields.Add("_moveDuration", &MovingPlatform::_moveDuration).Range(0);
    fields.Add("_delayBetweenMoves", &MovingPlatform::_delayBetweenMoves).Range(0);
    fields.Add("_easeType", &MovingPlatform::_easeType);
    fields.Action("StartLooping", &MovingPlatform::StartLooping);
    fields.Action("StopLooping", &MovingPlatform::StopLooping);
    fields.Action("MoveToTarget", &MovingPlatform::MoveToTarget);
    fields.Action("MoveToStart", &MovingPlatform::MoveToStart);
}

void MovingPlatform::StartLooping() {
    // A start during the loop is ignored; otherwise two chains would move the same object.
    if (!std::exchange(_isLooping, true)) LoopMovement();
}

void MovingPlatform::StopLooping() {
    _isLooping = false;
    // The stop may fall within a leg or in the pause after it. Killing the tween ends the first,
    // cancelling the call ends the second.
    _currentTween.Kill();
    CancelCalls(kNextLeg);
}

void MovingPlatform::DrawOutlines(EditorOutlines& outlines) const {
    const Color cyan{0.2f, 0.9f, 1};
    const Vec2 start = Object().Position();
    outlines.Line(start, _targetPosition, cyan);
    if (const auto* collider = Object().GetComponent<Collider2D>()) {
        const Rect bounds = collider->Bounds();
        // Shifts the collider's bounds by the way to the target: with the object at x = 2, the
        // bounds centred at 3 and the target at 6, the box is centred at 3 + 6 - 2 = 7.
        outlines.Box(bounds.Center() + _targetPosition - start, bounds.Size(), 0, cyan);
    }
}

void MovingPlatform::OnFirstFrame() {
    // Taken before the loop starts, since it is the end that the return legs go to.
    _startPosition = Object().Position();
    if (_startLooping) StartLooping();
}

void MovingPlatform::LoopMovement() {
    if (!_isLooping) return;
    _currentTween = TripTo(_movingToTarget ? _targetPosition : _startPosition)
                        .Delayed(_startDelay)
                        .Then({this, &MovingPlatform::EndLeg})
                        .Start(TweenClock::Step);
}

void MovingPlatform::EndLeg() {
    // Turned at the end of a leg, not at its start, so a leg that was cut short is taken up again
    // in the same direction.
    _movingToTarget = !_movingToTarget;
    CallAfter(kNextLeg, _delayBetweenMoves, {this, &MovingPlatform::LoopMovement});
}

void MovingPlatform::MoveTo(Vec2 end) {
    _currentTween.Kill();
    _currentTween = TripTo(end).Start();
}

Tween MovingPlatform::TripTo(Vec2 end) {
    return TweenLibrary::Move(Object(), Vec3(end, 0), _moveDuration).Eased(_easeType);
}
