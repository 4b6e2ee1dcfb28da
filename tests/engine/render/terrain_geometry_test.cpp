/*
 * Builds terrain meshes from one outline with a cave and a chamfer, and checks them by area,
 * texture coordinates and the places of their caps. No engine or screen is needed, because the
 * builders are plain functions that return chunks of vertices and triangles.
 */
#include "engine/render/terrain_geometry.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// A block of 20 by 10 with a cave of 12 by 4 cut into its right side, and a chamfer of 45 degrees at its top left.
const std::vector<Vec2> kCave = {{-7, -3}, {13, -3}, {13, 0}, {1, 0}, {1, 4}, {13, 4}, {13, 7}, {-5, 7}, {-7, 5}};

TEST(TerrainGeometry, BodyFillsAConcavePolygonOfEitherWindingWithAlignedTiles) {
    // The same outline run backwards and closed by repeating its first point. TidyPolygon has to
    // make both forms usable for the builder.
    std::vector<Vec2> clockwise(kCave.rbegin(), kCave.rend());
    clockwise.push_back(clockwise.front());
    for (const std::vector<Vec2>& points : {kCave, clockwise}) {
        float area = 0;
        for (const TerrainChunk& chunk : BuildTerrainBody(TidyPolygon(points), {4, 4}, {}, 4)) {
            for (std::size_t i = 0; i < chunk.triangles.size(); i += 3) {
                const auto corner = [&](int n) { return chunk.vertices[chunk.triangles[i + n]].position; };
                // Half the cross product is the area of a triangle. A gap would make the sum too
                // small, and an overlap or a filled cave too large.
                area += std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
            }
            for (const Vertex& vertex : chunk.vertices) {
                // With tiles of 4 units, the position divided by 4 may differ from the texture
                // coordinate only by whole tiles. At x = 13 that is 3.25, so a coordinate of 0.25
                // leaves exactly 3. This keeps the pattern continuous from chunk to chunk.
                const Vec2 tile = vertex.position / 4.0f - vertex.uv;
                EXPECT_LT(glm::distance(tile, glm::round(tile)), 1e-4);
                EXPECT_TRUE(DrawList::kWholePicture.Contains(vertex.uv));
            }
        }
        // The block of 200 loses 48 to the cave and 2 to the chamfer, a triangle with two sides of
        // 2, which leaves 150.
        EXPECT_NEAR(area, 20 * 10 - 12 * 4 - 2, 1e-3);
    }
}

TEST(TerrainGeometry, CapsEndOnceAtEachSideOfEveryUpwardRun) {
    const auto endsUpTo = [](float steepest) {
        std::vector<Vec2> places;
        for (const TerrainChunk& chunk : BuildTerrainCap(kCave, {{-2, 0}, {2, 1}}, {{0, 0}, {1, 1}}, steepest).ends) {
            for (const Vertex& vertex : chunk.vertices) {
                // The corner at texture coordinate (0, 0) stands for a whole end piece, so an end
                // built twice would be listed twice.
                if (vertex.uv == Vec2(0)) places.push_back(glm::round(vertex.position));
            }
        }
        return places;
    };
    // The upward runs are the top and the floor of the cave. A limit of 50 degrees takes the
    // chamfer of 45 into the top run, which then starts at (-7, 5). With 40 it is too steep, and
    // the run starts at (-5, 7).
    EXPECT_THAT(endsUpTo(50), testing::UnorderedElementsAre(Vec2(-7, 5), Vec2(13, 7), Vec2(1, 0), Vec2(13, 0)));
    EXPECT_THAT(endsUpTo(40), testing::UnorderedElementsAre(Vec2(-5, 7), Vec2(13, 7), Vec2(1, 0), Vec2(13, 0)));
}

}  // namespace
