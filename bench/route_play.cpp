/*
 * Plays route files through a Driver, one command per line, and takes readings of the process for
 * the benchmarks: planned pictures, heap and resident memory. Routes come from one folder fixed at
 * build time. The picture counts are running totals over the cache's pages, so a caller takes them
 * before and after play and subtracts.
 */
#include "route_play.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/render/picture_cache.h"

namespace {

std::string RoutePath(const std::string& level) {
    return VORUZ_ROUTE_FOLDER "/" + level + ".route";
}

}  // namespace

std::vector<std::string> LevelsWithRoutes() {
    return LevelsWithRoutes(VORUZ_ROUTE_FOLDER);
}

Json Run(Driver& driver, const std::string& command) {
    Json answer = driver.Execute(command);
    // A null answer is a failure here, since callers read figures from what is returned.
    // PlayRoute() lets null pass.
    if (answer.is_null() || answer["ok"] != true) {
        throw std::runtime_error(fmt::format("'{}' failed: {}", command, answer.is_null() ? "" : answer.dump()));
    }
    return answer;
}

void PlayRoute(Driver& driver, const std::string& level) {
    const std::string path = RoutePath(level);
    std::ifstream route(path);
    if (!route) throw std::runtime_error("cannot read " + path);
    std::string line;
    // Counts from 1, so that the error names the line as an editor shows it.
    for (int number = 1; std::getline(route, line); ++number) {
        const Json answer = driver.Execute(line);
        if (!answer.is_null() && answer["ok"] != true) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path, number, answer.dump()));
        }
    }
}

void RegisterForEveryRoute(const std::string& prefix, void (*play)(benchmark::State&, const std::string& level)) {
    for (const std::string& level : LevelsWithRoutes()) {
        // One iteration, or the library would repeat a whole route until it had enough time to
        // measure.
        benchmark::RegisterBenchmark((prefix + "/" + level).c_str(), play, level)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

int PlannedPictures() {
    int count = 0;
    for (const auto& page : engine::The<engine::PictureCache>().Pages()) count += static_cast<int>(page.items.size());
    return count;
}

int PlannedArt() {
    // A plan keeps no trace of what it paints but its painter, whose type is a texture's own lambda.
    int count = 0;
    for (const auto& page : engine::The<engine::PictureCache>().Pages()) {
        count += static_cast<int>(std::ranges::count_if(page.items, [](const engine::PictureCache::Item& item) {
            return std::string_view(item.paint.target_type().name()).find("Texture") != std::string_view::npos;
        }));
    }
    return count;
}

double HeapInUseMiB() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // Both fields count pages: 25600 resident pages of 4096 bytes give 100 MiB. If the file cannot
    // be read, the result is 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}
