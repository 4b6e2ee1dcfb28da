/*
 * Turns a polygon of ground into triangle chunks and draws those in view. WorldBounds builds the
 * parts while there are none, from points carried into the world by the pose of that moment; Draw
 * builds nothing itself. As the chunks stay in the space they were built in, Moved supplies the
 * step from there to the present pose, for bounds, culling and drawing alike. Parts are painted in
 * the order in which Build adds them: body, outline, then the cap's strips and ends.
 */
#include "engine/render/terrain_renderer.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace engine {
namespace {

/// The geometry grows with the area, so a slip of the pen must not reach it.
constexpr float kFarthestPoint = 2000;

}  // namespace

void TerrainRenderer::Describe(Fields<TerrainRenderer>& fields) {
    fields.Include<Renderer>();
    fields.Add("points", &TerrainRenderer::points);
    fields.Add("color", &TerrainRenderer::color);
    fields.Add("body", &TerrainRenderer::body).Required();
    fields.Add("surface", &TerrainRenderer::surface);
    fields.Add("surfaceEnd", &TerrainRenderer::surfaceEnd);
    fields.Add("steepestSurface", &TerrainRenderer::steepestSurface).Range(0, 80);
    fields.Add("edgeColor", &TerrainRenderer::edgeColor);
    fields.Add("edgeWidth", &TerrainRenderer::edgeWidth).Range(0);
    fields.Add("shadeWidth", &TerrainRenderer::shadeWidth).Range(0);
    fields.Add("deepColor", &TerrainRenderer::deepColor);
    fields.Add("depth", &TerrainRenderer::depth).Range(1);
    fields.Check([](const TerrainRenderer& terrain) -> std::string {
        // True when exactly one of the two is set. Build tests `surface` alone before it
        // dereferences both.
        if (!terrain.surface != !terrain.surfaceEnd) return "'surface' and 'surfaceEnd' go together";
        if (std::ranges::any_of(terrain.points, [](Vec2 point) { return glm::length(point) > kFarthestPoint; })) {
            return "'points' must lie within " + std::to_string(static_cast<int>(kFarthestPoint)) + " of the object";
        }
        return TidyPolygon(terrain.points).empty() ? "'points' must enclose an area" : "";
    });
}

void TerrainRenderer::Build() {
    builtPose = Object().LocalToWorld();
    std::vector<Vec2> polygon;
    for (const Vec2& point : points) polygon.push_back(builtPose.Point(point));
    polygon = TidyPolygon(std::move(polygon));
    // Leaves `parts` empty, so the next WorldBounds tries again.
    if (polygon.empty() || !body) return;

    parts.push_back({body, BuildTerrainBody(polygon, body->Size(), deepColor, depth)});
    parts.push_back({nullptr, BuildTerrainOutline(polygon, edgeColor, edgeWidth, shadeWidth)});
    if (surface) {
        TerrainCap cap = BuildTerrainCap(polygon, surface->Bounds(), surfaceEnd->Bounds(), steepestSurface);
        parts.push_back({surface, std::move(cap.strips)});
        parts.push_back({surfaceEnd, std::move(cap.ends)});
    }

    // Starts from a corner of the terrain, so that the box grows around its own chunks and nothing
    // else.
    builtBounds = {polygon[0], polygon[0]};
    for (const Part& part : parts) {
        for (const TerrainChunk& chunk : part.chunks) {
            builtBounds = builtBounds.Including(chunk.bounds.min).Including(chunk.bounds.max);
        }
    }
}

Affine TerrainRenderer::Moved() const {
    // Undoes the built pose, then applies the present one. Built at x = 10 and now at x = 13,
    // without turning, a vertex stored at 12 goes back to 2 and lands at 15.
    return Object().LocalToWorld() * builtPose.Inverse();
}

Rect TerrainRenderer::WorldBounds() {
    if (parts.empty()) Build();
    return Transformed(builtBounds, Moved());
}

void TerrainRenderer::Warm(const WorldView& view) {
    for (const auto& sprite : {body, surface, surfaceEnd}) {
        if (sprite) sprite->GetTexture()->PictureAt(view.pixelsPerUnit / sprite->PixelsPerUnit());
    }
}

void TerrainRenderer::Draw(DrawList& list, const WorldView& view) {
    const Affine moved = Moved();
    // Taking the view back into the built space once saves moving the bounds of each chunk.
    const Rect seen = Transformed(view.visible, moved.Inverse());
    Brush brush = WorldBrush(view, {}, color);
    brush.toScreen = view.worldToScreen * moved;
    for (const auto& [sprite, chunks] : parts) {
        // With 50 screen pixels to a unit and a sprite of 100 pixels to a unit, the picture is
        // asked for at scale 0.5.
        brush.picture =
            sprite ? sprite->GetTexture()->PictureAt(view.pixelsPerUnit / sprite->PixelsPerUnit()) : Picture{};
        for (const TerrainChunk& chunk : chunks) {
            if (chunk.bounds.Overlaps(seen)) list.AddTriangles(brush, chunk.vertices, chunk.triangles);
        }
    }
}

}  // namespace engine
