#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Runs work on the main thread, on a later turn of the main loop.
class TaskScheduler {
public:
    /// May be called from any thread. A task that needs a scene object holds a Ref to it, or is a Delegate.
    void Post(std::function<void()> task);
    /// Runs the tasks posted before this call, in order.
    void RunPending();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

}  // namespace engine
