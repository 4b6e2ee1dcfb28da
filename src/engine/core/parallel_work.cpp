/*
 * Spreads indexed work over helper threads while the calling thread does the `here` items and
 * finishes everything in index order. Helpers draw indexes from a shared counter and flag what
 * they have done; the count of finished items holds them back.
 */
#include "engine/core/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

void ParallelWork(std::size_t count, const std::function<void(std::size_t)>& work,
                  const std::function<void(std::size_t)>& finish, const std::function<bool(std::size_t)>& here,
                  ParallelLimits limits) {
    const auto isHere = [&](std::size_t i) { return here && here(i); };
    std::size_t elsewhere = 0;
    for (std::size_t i = 0; i < count; ++i) elsewhere += isHere(i) ? 0 : 1;
    // A lone item gets no helper, and neither does a machine whose core count is reported as 0;
    // the plain loop then does it all.
    const std::size_t helpers =
        std::min({elsewhere > 1 ? elsewhere : 0, limits.threads - 1, std::size_t{std::thread::hardware_concurrency()}});
    if (helpers == 0 || limits.ahead == 0) {
        for (std::size_t i = 0; i < count; ++i) {
            work(i);
            if (finish) finish(i);
        }
        return;
    }

    // Helpers take items in order. None waits for an item below its own, so the one that this thread waits for is
    // always being worked on, or about to be.
    std::atomic<std::size_t> next = 0, finished = 0;
    const auto done = std::make_unique<std::atomic<bool>[]>(count);
    const auto help = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            if (isHere(i)) continue;
            // With `ahead` at 64, item 64 sleeps until item 0 is finished.
            for (std::size_t last = finished; i >= last + limits.ahead; last = finished) finished.wait(last);
            work(i);
            done[i] = true;
            done[i].notify_one();
        }
    };
    // Declared after all that `help` uses, so the threads are joined before any of it is
    // destroyed.
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(help);
    for (std::size_t i = 0; i < count; ++i) {
        if (isHere(i)) {
            work(i);
        } else {
            done[i].wait(false);
        }
        if (finish) finish(i);
        finished = i + 1;
        finished.notify_all();
    }
}

}  // namespace engine
