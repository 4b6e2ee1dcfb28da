#pragma once

#include <functional>
#include <thread>
#include <vector>

namespace engine {

/// Runs work off the main thread. Reached as `The<WorkerThreads>()`, from the main thread; the engine joins them when
/// it quits, while all its systems still stand. Work must leave `The<>()`, Refs and Delegates alone.
class WorkerThreads {
public:
    /// Starts `work` on a thread of its own. Nobody waits for its result, so an exception just ends it.
    void Run(std::function<void()> work);
    /// Waits for all the work started so far.
    void Join() { threads.clear(); }

    /// Whether Run waits for the work, so that a driven run does not depend on how fast a thread is.
    bool lockstep = true;

private:
    std::vector<std::jthread> threads;
};

}  // namespace engine
