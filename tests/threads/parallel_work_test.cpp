#include "engine/core/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

using namespace engine;

/// On free-running threads: each item is worked once, those marked on the calling thread, and each is finished in
/// order on the calling thread after its work, with no more than the limit in progress ahead of it.
TEST(ParallelWork, FinishesInOrderWhatWasWorkedOnceAndKeepsWithinItsLimits) {
    constexpr std::size_t kItems = 500;
    const ParallelLimits limits{.threads = 6, .ahead = 8};
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::atomic<int>> worked(kItems);
    std::vector<std::thread::id> workers(kItems);
    std::atomic<std::size_t> finished = 0, mostAhead = 0;
    std::vector<std::size_t> order;

    ParallelWork(
        kItems,
        [&](std::size_t i) {
            ++worked[i];
            workers[i] = std::this_thread::get_id();
            const std::size_t ahead = i - finished.load();
            for (std::size_t most = mostAhead; ahead > most && !mostAhead.compare_exchange_weak(most, ahead);) {
            }
        },
        [&](std::size_t i) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            EXPECT_EQ(worked[i], 1);
            order.push_back(i);
            finished = i + 1;
        },
        [](std::size_t i) { return i % 7 == 0; }, limits);

    ASSERT_EQ(order.size(), kItems);
    for (std::size_t i = 0; i < kItems; ++i) {
        EXPECT_EQ(order[i], i);
        if (i % 7 == 0) {
            EXPECT_EQ(workers[i], caller) << i;
        }
    }
    EXPECT_LT(mostAhead, limits.ahead);
    EXPECT_GT(std::ranges::count_if(workers, [&](std::thread::id id) { return id != caller; }), 0);
}
