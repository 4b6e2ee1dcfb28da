#include "tarnvel/routines/coroutine_manager.h"

#include <algorithm>

#include "engine/core/event_slot.h"
#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"

namespace Tarnvel {

using namespace engine;

namespace {

FrameRoutine WaitingFor(float secs, Delegate<> callBack) {
    co_await Seconds(secs);
    try {
        if (callBack == Delegate<>()) throw std::bad_function_call();
        callBack();
    } catch (const std::exception& failure) {
        // An exception carries no stack trace; this is all that is known of its way.
        LogSink::Error("DelayedActions.WaitingFor: {}, {}\n{}", ShortTypeName(typeid(failure)), failure.what(),
                       "at Tarnvel.CoroutineManager.WaitingFor");
    }
}

}  // namespace

/// The record of one started routine. Reporting its end takes it off the list, so whoever reports holds it.
struct CoroutineManager::CoroutineInstance {
    static FrameRoutine ContainerCoroutine(Record self, FrameRoutine task) {
        co_await std::move(task);
        self->OnRoutineFinished.Invoke(*self);
        self->ClearListeners();
    }

    void Stop() {
        if (mb) coroutine.Stop();
        OnRoutineStopped.Invoke(*this);
        ClearListeners();
    }

    void ClearListeners() {
        OnRoutineFinished.RemoveAllListeners();
        OnRoutineStopped.RemoveAllListeners();
        mb = nullptr;
    }

    RoutineHandle coroutine;
    Ref<SceneComponent> mb;
    EventSlot<CoroutineInstance&> OnRoutineFinished;
    EventSlot<CoroutineInstance&> OnRoutineStopped;
};

RoutineHandle CoroutineManager::RunCoroutine(FrameRoutine routine, SceneComponent* mb) {
    const auto record = std::make_shared<CoroutineInstance>();
    SceneComponent& host = mb && mb->IsAlive() ? *mb : *this;
    record->mb = &host;
    record->coroutine = host.StartRoutine(CoroutineInstance::ContainerCoroutine(record, std::move(routine)));
    record->OnRoutineFinished.AddListener(this, &CoroutineManager::OnCoroutineFinshed);
    record->OnRoutineStopped.AddListener(this, &CoroutineManager::OnCoroutineFinshed);
    activeRoutines.push_back(record);
    return record->coroutine;
}

RoutineHandle CoroutineManager::DelayedCall(float secs, Delegate<> callBack, SceneComponent* mb) {
    return RunCoroutine(WaitingFor(secs, std::move(callBack)), mb);
}

void CoroutineManager::KillCoroutine(const RoutineHandle& co) {
    if (const Record record = GetBy(co)) record->Stop();
}

void CoroutineManager::KillAllCoroutines() {
    for (const Record& record : std::vector(activeRoutines)) record->Stop();
}

CoroutineManager::Record CoroutineManager::GetBy(const RoutineHandle& handle) const {
    const auto found = std::ranges::find(activeRoutines, handle, &CoroutineInstance::coroutine);
    return found != activeRoutines.end() ? *found : nullptr;
}

void CoroutineManager::OnCoroutineFinshed(CoroutineInstance& record) {
    std::erase_if(activeRoutines,
                  [&](const Record& listed) { return listed.get() == &record || !listed->coroutine.IsRunning(); });
}

}  // namespace Tarnvel
