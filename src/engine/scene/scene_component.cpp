/*
 * Passes a component's requests on to the Scene that its object is in, or to the RoutineRunner
 * with the component as owner.
 */
#include "engine/scene/scene_component.h"

#include "engine/core/runtime.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace engine {

void SceneComponent::SetEnabled(bool enable) {
    enabled = enable;
    if (object && object->scene) object->scene->UpdateActivation(*this);
}

void SceneComponent::DestroyComponent() {
    if (object->scene) object->scene->doomedComponents.emplace_back(this);
}

void SceneComponent::DestroyComponentNow() {
    if (object->scene) object->scene->DestroyNow(*this);
}

RoutineHandle SceneComponent::StartRoutine(FrameRoutine routine) {
    // Never reset here. It spares the runner a search when Switch calls StopAllRoutines on
    // components that never started a routine.
    hostsRoutines = true;
    return The<RoutineRunner>().Start(*this, std::move(routine));
}

void SceneComponent::StopAllRoutines() {
    if (hostsRoutines) The<RoutineRunner>().StopAll(*this);
}

void SceneComponent::CallAfter(std::string_view name, float seconds, Delegate<> call) {
    The<RoutineRunner>().CallAfter(*this, name, seconds, std::move(call));
}

void SceneComponent::CancelCalls(std::string_view name) {
    The<RoutineRunner>().CancelCalls(*this, name);
}

void SceneComponent::WatchMoves() {
    // Both flags are needed: MarkPoseStale checks the object's first, and goes through the
    // components only if it is set.
    watchesMoves = true;
    object->hasMoveWatchers = true;
}

}  // namespace engine
