/*
 * Collects closures under a mutex and runs them in batches.
 */
#include "engine/core/task_scheduler.h"

#include "engine/core/log_sink.h"

namespace engine {

void TaskScheduler::Post(std::function<void()> task) {
    const std::lock_guard lock(mutex);
    pending.push_back(std::move(task));
}

void TaskScheduler::RunPending() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex);
        // The swap lets the lock go before the tasks run, so a task may itself call Post; that
        // work waits for the next batch.
        due.swap(pending);
    }
    for (const auto& task : due) Guarded("a scheduled task", task);
}

}  // namespace engine
