/*
 * Completes initialization in a posted task, setting the flag first so that the callback already
 * sees it.
 */
#include "engine/sdk/local_social_sdk.h"

#include "engine/core/runtime.h"
#include "engine/core/task_scheduler.h"

namespace engine {

void LocalSocialSdk::Initialize(Delegate<> onFinished) {
    The<TaskScheduler>().Post([this, onFinished] {
        initialized = true;
        onFinished();
    });
}

}  // namespace engine
