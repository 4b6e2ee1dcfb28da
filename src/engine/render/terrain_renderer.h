#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/terrain_geometry.h"

namespace engine {

/// Paints the polygon `points`, concave or not and in either winding, as ground: a tiled body that darkens with depth,
/// an outline, and a cap along the edges that face up. The picture is built once, for the pose in which it is first
/// drawn: there its tiles line up with the world's grid and its cap is on top. Afterwards it moves as one piece.
class TerrainRenderer final : public Renderer {
public:
    static void Describe(Fields<TerrainRenderer>& fields);

    Color color;

private:
    struct Part {
        /// None for plain colour.
        std::shared_ptr<Sprite> sprite;
        TerrainLayer chunks;
    };

    Rect WorldBounds() override;
    void Draw(DrawList& list, const WorldView& view) override;
    void Warm(const WorldView& view) override;

    void Build();
    /// From the space that the parts were built in to the world.
    Affine Moved() const;

    std::vector<Vec2> points;
    std::shared_ptr<Sprite> body;
    std::shared_ptr<Sprite> surface;
    std::shared_ptr<Sprite> surfaceEnd;
    /// The steepest edge that gets a cap, in degrees.
    float steepestSurface = 52;
    Color edgeColor{0, 0, 0, 1};
    float edgeWidth = 0.07f;
    float shadeWidth = 0.35f;
    /// The body's tint from `depth` below the edge on.
    Color deepColor;
    float depth = 4;

    std::vector<Part> parts;
    Affine builtPose;
    Rect builtBounds;
};

}  // namespace engine
