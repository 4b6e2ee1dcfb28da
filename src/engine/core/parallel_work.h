#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// How ParallelWork spreads items over threads.
struct ParallelLimits {
    /// Threads at once, this one included.
    std::size_t threads = 8;
    /// How far work may run ahead of the last item finished.
    std::size_t ahead = 64;
};

/// Does `work(i)` for each i below `count`, on a few threads at once, and then `finish(i)` on this thread, in order, as
/// soon as the work of i is done. The items for which `here(i)` holds are worked on this thread too. `work` must leave
/// `The<>()`, Refs and Delegates alone and must not throw; `finish` may do anything but throw.
void ParallelWork(std::size_t count, const std::function<void(std::size_t)>& work,
                  const std::function<void(std::size_t)>& finish = {},
                  const std::function<bool(std::size_t)>& here = {}, ParallelLimits limits = {});

}  // namespace engine
