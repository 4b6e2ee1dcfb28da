/*
 * Measures a mesh and checks that its arrays fit together. The check made on described data is the
 * one that MeshRenderer repeats before drawing, as the arrays are public and may change in
 * between.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace engine {

void Mesh::Describe(Fields<Mesh>& fields) {
    fields.Add("vertices", &Mesh::vertices);
    fields.Add("triangles", &Mesh::triangles);
    fields.Add("uv", &Mesh::uv);
    fields.Check(
        [](const Mesh& mesh) { return mesh.IsSound() ? "" : "'triangles' and 'uv' do not match the vertices"; });
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps any other point out of the bounds.
    Rect bounds{vertices[0], vertices[0]};
    for (const Vec3& vertex : vertices) bounds = bounds.Including(vertex);
    return bounds;
}

bool Mesh::IsSound() const {
    return AreTriangles(triangles, vertices.size()) && (uv.empty() || uv.size() == vertices.size());
}

bool AreTriangles(const std::vector<int>& indexes, std::size_t vertexCount) {
    // The cast turns a negative index into a huge one, so one comparison rejects both kinds.
    const auto isVertex = [vertexCount](int index) { return static_cast<std::size_t>(index) < vertexCount; };
    return indexes.size() % 3 == 0 && std::ranges::all_of(indexes, isVertex);
}

}  // namespace engine
