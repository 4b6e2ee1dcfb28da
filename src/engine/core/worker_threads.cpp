/*
 * Gives each piece of work its own thread and, in lockstep, joins it before returning.
 */
#include "engine/core/worker_threads.h"

namespace engine {

void WorkerThreads::Run(std::function<void()> work) {
    threads.emplace_back([work = std::move(work)] {
        // An exception that left the thread's function would end the whole process.
        try {
            work();
        } catch (...) {
        }
    });
    if (lockstep) Join();
}

}  // namespace engine
