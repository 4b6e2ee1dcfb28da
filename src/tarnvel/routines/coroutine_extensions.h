#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/frame_routine.h"

/// Waiting routines, for the caller to start. An action that is empty, or whose owner has gone, is skipped.
namespace Tarnvel::CoroutineExtensions {

/// Waits in real time.
engine::FrameRoutine WaitForTimeAndDoAction(float time, engine::Delegate<> action);
/// Acts at the end of the frame in which it was started.
engine::FrameRoutine WaitForTheNextFrameAndDo(engine::Delegate<> action);
/// Acts at once and then in every frame, until that many scaled seconds have passed.
engine::FrameRoutine DoActionEveryFrameForDuration(float duration, engine::Delegate<> action);

/// Stops a routine without telling the CoroutineManager, which drops its record later.
inline void Stop(const engine::RoutineHandle& co) {
    co.Stop();
}

}  // namespace Tarnvel::CoroutineExtensions
