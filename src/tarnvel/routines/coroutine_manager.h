#pragma once

#include <vector>

#include "tarnvel/context/singleton_component.h"

namespace Tarnvel {

/// A routine runs on the host `mb` or, without a live one, on the manager, where it outlasts scene loads. It must
/// then not rely on its starter: tie the action of a waiting routine to its owner, as in `{this, [this] { ... }}`.
class ICoroutineManager {
public:
    virtual ~ICoroutineManager() = default;

    /// The first step runs at once.
    virtual engine::RoutineHandle RunCoroutine(engine::FrameRoutine routine, engine::SceneComponent* mb = nullptr) = 0;
    /// After scaled seconds. A failure of the call is logged.
    virtual engine::RoutineHandle DelayedCall(float secs, engine::Delegate<> callBack,
                                              engine::SceneComponent* mb = nullptr) = 0;
    /// Ignores a handle that it does not track.
    virtual void KillCoroutine(const engine::RoutineHandle& co) = 0;
    virtual void KillAllCoroutines() = 0;
};

/// Starts and tracks routines: `CoroutineManager::Instance()->RunCoroutine(...)`.
class CoroutineManager final : public SingletonComponent<CoroutineManager>, public ICoroutineManager {
public:
    engine::RoutineHandle RunCoroutine(engine::FrameRoutine routine, SceneComponent* mb = nullptr) override;
    engine::RoutineHandle DelayedCall(float secs, engine::Delegate<> callBack, SceneComponent* mb = nullptr) override;
    void KillCoroutine(const engine::RoutineHandle& co) override;
    void KillAllCoroutines() override;

    /// Includes those that ended unreported since the last one that finished or was killed.
    int TrackedCount() const { return static_cast<int>(activeRoutines.size()); }

private:
    struct CoroutineInstance;
    using Record = std::shared_ptr<CoroutineInstance>;

    Record GetBy(const engine::RoutineHandle& handle) const;
    void OnCoroutineFinshed(CoroutineInstance& record);

    std::vector<Record> activeRoutines;
};

/// A component without behaviour, to host routines on.
class AsyncProcessor final : public engine::SceneComponent {};

}  // namespace Tarnvel
