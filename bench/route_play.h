#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "driver/route_folder.h"

/// The levels that have a route, in the order of the campaign: the prologue, then 1-1 to 6-3.
std::vector<std::string> LevelsWithRoutes();

/// Runs the route of `level` through the driver, from the level's first frame to its finish. Throws a
/// std::runtime_error naming the route's file and line if a command fails.
void PlayRoute(Driver& driver, const std::string& level);

/// Registers `play` as "PREFIX/LEVEL", played once, for every level with a route.
void RegisterForEveryRoute(const std::string& prefix, void (*play)(benchmark::State&, const std::string& level));

/// Runs one command, and throws if it fails. Returns its answer.
Json Run(Driver& driver, const std::string& command);

/// Pictures planned so far; each is rasterised once, when first drawn. Art is what textures paint, glyphs aside.
int PlannedPictures();
int PlannedArt();

/// Bytes that the program has allocated and not yet freed, and its resident memory, in MiB.
double HeapInUseMiB();
double ResidentMiB();
