#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/math.h"

/// A mesh from which no soft body can be built. The message says why.
class UnusableMesh : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The unsigned angle between two directions, in degrees; 0 if either has no length.
float AngleBetween(engine::Vec2 a, engine::Vec2 b);

/// Tells the inside of a triangle mesh from its outline.
class MeshOutline {
public:
    /// A vertex is inner when its triangles surround it to within `innerTolerance` degrees.
    /// Throws UnusableMesh if `triangles` is not a list of triangles over these vertices.
    MeshOutline(std::span<const engine::Vec3> vertices, std::span<const int> triangles, float innerTolerance);

    /// In the order in which the triangles closed around them.
    const std::vector<int>& InnerVertices() const { return inner; }

    /// All other vertices, in order around the outline. Throws UnusableMesh unless they form one closed loop.
    std::vector<int> Walk() const;

private:
    bool IsInner(int vertex) const;
    std::vector<int> OutlineVertices() const;
    std::vector<int> AlongOpenEdges(int vertex) const;
    void RequireOneLoop(const std::vector<int>& outline) const;

    /// For each vertex, the two other corners of each of its triangles.
    std::vector<std::vector<int>> neighbours;
    std::vector<int> inner;
};
