/*
 * Lists a folder's .route files by name alone, without opening them or looking into subfolders.
 */
#include "driver/route_folder.h"

#include <algorithm>

std::vector<std::string> LevelsWithRoutes(const std::filesystem::path& folder) {
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".route") levels.push_back(entry.path().stem().string());
    }
    // "prologue" sorts after the digits; it comes first in play.
    std::ranges::sort(levels, [](const std::string& a, const std::string& b) {
        // false sorts before true, so (false, "prologue") goes ahead of (true, "1-1").
        return std::pair(a != "prologue", a) < std::pair(b != "prologue", b);
    });
    return levels;
}
