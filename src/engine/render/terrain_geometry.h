#pragma once

#include <span>

#include "engine/render/draw_list.h"

namespace engine {

/// Neighbouring triangles, which are culled together.
struct TerrainChunk {
    Rect bounds;
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
};
using TerrainLayer = std::vector<TerrainChunk>;

// The layers of a terrain's picture, from back to front. Each takes the polygon that TidyPolygon gives.

/// Anticlockwise, without repeated points; empty if it has no area.
std::vector<Vec2> TidyPolygon(std::vector<Vec2> points);

/// The inside, cut into tiles that are aligned to the origin. It fades to `deepColor` at `depth` from the edge.
TerrainLayer BuildTerrainBody(std::span<const Vec2> polygon, Vec2 tileSize, Color deepColor, float depth);

/// An untextured line along the edge, with a soft outer side and a shade that fades inwards over `shadeWidth`.
TerrainLayer BuildTerrainOutline(std::span<const Vec2> polygon, Color color, float width, float shadeWidth);

struct TerrainCap {
    TerrainLayer strips;
    TerrainLayer ends;
};
/// Strips along the edges that face up and are at most `steepest` degrees, with an end at both sides of each. `strip`
/// and `end` are the bounds of the two sprites. A strip is stretched to whole units, where its picture meets the end's.
TerrainCap BuildTerrainCap(std::span<const Vec2> polygon, const Rect& strip, const Rect& end, float steepest);

}  // namespace engine
