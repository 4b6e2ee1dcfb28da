#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The levels that have a route in `folder` ("prologue.route", "C-N.route"), in the order of the campaign: the
/// prologue, then 1-1 onwards.
std::vector<std::string> LevelsWithRoutes(const std::filesystem::path& folder);
