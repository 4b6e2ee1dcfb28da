/*
 * Measures frames one at a time and sums them up on request. Measure reads running totals on both
 * sides of a frame and keeps the differences, with a sample of time and of allocations for each
 * frame. Take turns these into figures and then resets the object, so each report starts from
 * nothing.
 */
#include "driver/frame_stats.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include "common/allocation_count.h"
#include "engine/core/clock.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/render/draw_list.h"

using namespace engine;

namespace {

/// The least sample that is no smaller than that share of all of them.
template <class T>
T Percentile(std::vector<T>& samples, std::size_t percent) {
    if (samples.empty()) return 0;
    // Of 200 samples, the 99th percentile is at (19800 - 1) / 100 = 197, counted from 0: the 198th
    // smallest. Finding it reorders the samples, hence the reference that is not const.
    const auto place = samples.begin() + (samples.size() * percent - 1) / 100;
    std::ranges::nth_element(samples, place);
    return *place;
}

}  // namespace

void FrameStats::Measure(Engine& engine) {
    const double solverBefore = The<PhysicsWorld2D>().SolverSeconds();
    const std::int64_t allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    engine.Frame(Clock::kStep);
    const std::chrono::duration<double, std::micro> taken = std::chrono::steady_clock::now() - start;

    // The count is read before push_back runs, so growth of these vectors is not charged to the
    // frame.
    allocations.push_back(AllocationCount() - allocationsBefore);
    microseconds.push_back(taken.count());
    solverSeconds += The<PhysicsWorld2D>().SolverSeconds() - solverBefore;
    mostDrawCalls = std::max(mostDrawCalls, The<DrawList>().DrawCalls());
}

Json FrameStats::Take() {
    // At least 1, so that a report without frames does not divide by zero.
    const double frames = std::max(static_cast<double>(microseconds.size()), 1.0);
    Json figures = {{"frames", microseconds.size()},
                    {"frame_us", Rounded(std::reduce(microseconds.begin(), microseconds.end()) / frames)},
                    {"frame_p99_us", Rounded(Percentile(microseconds, 99))},
                    {"box2d_us", Rounded(solverSeconds * 1e6 / frames)},
                    {"draw_calls", mostDrawCalls},
                    {"allocations_median", Percentile(allocations, 50)}};
    *this = {};
    return figures;
}
