#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {

/// Triangles that may change in every frame. A mesh that is not sound is not drawn.
class Mesh final : public DataAsset {
public:
    static void Describe(Fields<Mesh>& fields);

    /// Around the vertices, in x and y.
    Rect Bounds() const;
    /// Whether its triangles and texture coordinates match its vertices.
    bool IsSound() const;

    std::vector<Vec3> vertices;
    /// Three indexes for each.
    std::vector<int> triangles;
    /// One for each vertex, or none at all.
    std::vector<Vec2> uv;
};

/// Whether the indexes make whole triangles among that many vertices.
bool AreTriangles(const std::vector<int>& indexes, std::size_t vertexCount);

}  // namespace engine
