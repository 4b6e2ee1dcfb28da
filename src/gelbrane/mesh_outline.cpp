/*
 * Sorts a triangle mesh's vertices into inner ones and an outline, and puts the outline in order
 * around the mesh. The constructor adds up the triangle angles at each vertex: a full turn, within
 * the tolerance, makes it inner. It also notes neighbours, once for each triangle that shares the
 * edge, and that count later tells open edges from shared ones. Walk first has RequireOneLoop
 * check that there is a single simple outline, then steps from neighbour to neighbour. A mesh that
 * does not fit is refused with UnusableMesh.
 */
#include "gelbrane/mesh_outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include <fmt/core.h>

using namespace engine;

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

/// The angle at `between`, to one decimal.
float getSurround(Vec2 o1, Vec2 between, Vec2 o2) {
    return static_cast<float>(std::nearbyint(AngleBetween(o1 - between, o2 - between) * 10.0) / 10);
}

/// Prefers a vertex that is not on the walk yet, then the one numbered most like the last few.
int PickNext(const std::vector<int>& candidates, const std::vector<int>& walk) {
    const int recent = std::min(static_cast<int>(walk.size()), 4);
    const float mean =
        recent == 0 ? 0 : std::accumulate(walk.end() - recent, walk.end(), 0.0f) / static_cast<float>(recent);
    // The flag is compared first, so an unvisited vertex wins at any distance. After 3, 4, 5, 6
    // the mean is 4.5, and 7 is taken before 12. The list must not be empty: Walk drops only the
    // previous vertex and inner ones, and RequireOneLoop has found two outline neighbours for
    // each.
    return std::ranges::min(candidates, {}, [&](int vertex) {
        return std::pair(Contains(walk, vertex), std::abs(static_cast<float>(vertex) - mean));
    });
}

}  // namespace

float AngleBetween(Vec2 a, Vec2 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // Two equal points have no angle and give 0. Clamping keeps a rounding error from taking acos
    // outside its range.
    return lengths < 1e-15f ? 0 : Degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

MeshOutline::MeshOutline(std::span<const Vec3> vertices, std::span<const int> triangles, float innerTolerance)
    : neighbours(vertices.size()) {
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex)) {
        throw UnusableMesh("its triangles do not each name three of its vertices");
    }

    std::vector<float> angleSums(vertices.size());
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const int vertex = triangles[first + corner];
            const int next = triangles[first + (corner + 1) % 3];
            const int previous = triangles[first + (corner + 2) % 3];
            angleSums[vertex] += getSurround(vertices[next], vertices[vertex], vertices[previous]);
            neighbours[vertex].insert(neighbours[vertex].end(), {next, previous});
            // With a tolerance of 1, a sum of 359 is enough. The second test keeps a vertex from
            // being listed twice.
            if (angleSums[vertex] >= 360 - innerTolerance && !IsInner(vertex)) inner.push_back(vertex);
        }
    }
}

std::vector<int> MeshOutline::Walk() const {
    const std::vector<int> outline = OutlineVertices();
    RequireOneLoop(outline);

    // An edge that cuts across the mesh can lead the walk astray, and backing out does not always save it.
    std::vector<int> walk;
    int previous = -1;
    int current = outline.front();
    // The start is added last, when the walk comes back to it: a square outline numbered 0 to 3
    // gives 1, 2, 3, 0. The limit on moves ends a walk that keeps backing out.
    for (std::size_t moves = 0; walk.size() < outline.size() && moves < outline.size() * outline.size(); ++moves) {
        std::vector<int> candidates = neighbours[current];
        std::erase_if(candidates, [&](int vertex) { return vertex == previous || IsInner(vertex); });
        const int pick = PickNext(candidates, walk);
        // PickNext returns a visited vertex only if all candidates are visited, which is a dead
        // end.
        if (Contains(walk, pick)) {
            while (!walk.empty() && walk.back() != candidates.front()) walk.pop_back();
        }
        walk.push_back(pick);
        previous = std::exchange(current, pick);
    }
    if (!std::ranges::is_permutation(walk, outline)) {
        throw UnusableMesh("the walk around its outline loses its way; number the outline's vertices in order");
    }
    return walk;
}

bool MeshOutline::IsInner(int vertex) const {
    return Contains(inner, vertex);
}

std::vector<int> MeshOutline::OutlineVertices() const {
    std::vector<int> outline(neighbours.size());
    std::iota(outline.begin(), outline.end(), 0);
    std::erase_if(outline, [this](int vertex) { return IsInner(vertex); });
    return outline;
}

/// The outline vertices with which it shares an edge that only one triangle has.
std::vector<int> MeshOutline::AlongOpenEdges(int vertex) const {
    std::vector<int> ends = neighbours[vertex];
    std::erase_if(ends, [&](int other) { return IsInner(other) || std::ranges::count(neighbours[vertex], other) > 1; });
    return ends;
}

void MeshOutline::RequireOneLoop(const std::vector<int>& outline) const {
    if (outline.empty()) throw UnusableMesh("it has no outline");
    for (int vertex : outline) {
        if (AlongOpenEdges(vertex).size() != 2) {
            throw UnusableMesh(fmt::format("vertex {} is neither inside it nor on a simple outline", vertex));
        }
    }

    std::size_t length = 0;
    int previous = -1;
    int current = outline.front();
    do {
        const std::vector<int> ends = AlongOpenEdges(current);
        // Leaves by the end it did not come from. Two separate rings of 4 close after 4 steps
        // while the outline has 8 vertices, which the length test below reports.
        previous = std::exchange(current, ends[0] == previous ? ends[1] : ends[0]);
    } while (++length <= outline.size() && current != outline.front());
    if (length != outline.size()) throw UnusableMesh("it has more than one outline");
}
