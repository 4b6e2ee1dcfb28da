#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/frame_routine.h"

namespace engine {

class SceneComponent;

/// Resumes the frame routines and makes the delayed calls of all components. Reached through SceneComponent.
class RoutineRunner {
public:
    RoutineHandle Start(SceneComponent& host, FrameRoutine routine);
    void StopAll(const SceneComponent& host);

    /// Calls `call` after scaled seconds, unless it is cancelled or its owner is destroyed first.
    void CallAfter(const Tracked& owner, std::string_view name, float seconds, Delegate<> call);
    void CancelCalls(const Tracked& owner, std::string_view name);

    /// Once a frame, after the frame hooks.
    void RunDue();
    /// Once a frame, after drawing.
    void RunEndOfFrame();
    /// Frees the routines that have ended or lost their host.
    void DropFinished();

private:
    struct DelayedCall {
        LifeToken owner;
        std::string name;
        double due;
        Delegate<> call;
    };

    void Resume(bool endOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> calls;
};

}  // namespace engine
