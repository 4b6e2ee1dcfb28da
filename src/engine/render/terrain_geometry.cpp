/*
 * Turns a terrain's polygon into layers of triangles: a tiled body that fades inwards, an outline,
 * and caps on the edges that face up. TidyPolygon has to come first, because the builders rely on
 * anticlockwise order and on edges that have a length. Each builder breaks its shape into convex
 * pieces and hands them to a LayerBuilder, which gathers them into chunks by position.
 */
#include "engine/render/terrain_geometry.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

constexpr float kChunkSide = 8;
// Points and cuts closer than this count as one; TidyPolygon also holds twice the area against it.
constexpr float kTiny = 1e-4f;

/// Sorts convex pieces into the chunks of a grid.
class LayerBuilder {
public:
    // Needs a convex piece of at least three vertices, which becomes a fan around its first: a
    // quad gives 0, 1, 2 and 0, 2, 3. A piece is not split at a cell's border, so a chunk's bounds
    // can reach beyond its cell.
    void Add(std::span<const Vertex> piece) {
        // The cell holding the midpoint of corners 0 and 2: (7, 1) and (11, 3) give (9, 2), which
        // is cell (1, 0).
        const glm::ivec2 cell(glm::floor((piece[0].position + piece[2].position) / (2 * kChunkSide)));
        const auto [entry, isNew] = chunkAt.try_emplace({cell.x, cell.y}, layer.size());
        // Bounds start as a point on the piece and grow from there. The map holds indexes, since
        // chunks move when the layer grows.
        if (isNew) layer.push_back({{piece[0].position, piece[0].position}});
        TerrainChunk& chunk = layer[entry->second];

        const int first = static_cast<int>(chunk.vertices.size());
        for (int i = 2; i < std::ssize(piece); ++i) {
            chunk.triangles.insert(chunk.triangles.end(), {first, first + i - 1, first + i});
        }
        for (const Vertex& vertex : piece) {
            chunk.vertices.push_back(vertex);
            chunk.bounds = chunk.bounds.Including(vertex.position);
        }
    }
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) { Add(std::array{a, b, c, d}); }

    TerrainLayer layer;

private:
    std::map<std::pair<int, int>, std::size_t> chunkAt;
};

struct Edge {
    Vec2 Direction() const { return Normalized(to - from); }
    // The direction turned a quarter clockwise, which points out of an anticlockwise polygon: a
    // bottom edge runs right and its outward side is down.
    Vec2 Outward() const { return {Direction().y, -Direction().x}; }
    // Divides by the horizontal extent, so the edge must not be upright.
    float HeightAt(float x) const { return Lerp(from.y, to.y, (x - from.x) / (to.x - from.x)); }
    // Touching is not enough. With left equal to right this finds the edges that cross that x, and
    // an upright edge never does.
    bool Reaches(float left, float right) const {
        return std::min(from.x, to.x) < right && std::max(from.x, to.x) > left;
    }
    float DistanceTo(Vec2 point) const {
        const Vec2 span = to - from;
        // The clamp keeps the nearest point between the two corners. The edge needs a length, or
        // this divides by zero.
        return glm::distance(point, from + span * Clamp01(glm::dot(point - from, span) / glm::dot(span, span)));
    }

    Vec2 from, to;
};

std::vector<Edge> EdgesOf(std::span<const Vec2> polygon) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < polygon.size(); ++i) edges.push_back({polygon[i], polygon[(i + 1) % polygon.size()]});
    return edges;
}

std::vector<Edge> EdgesReaching(const std::vector<Edge>& edges, float left, float right) {
    std::vector<Edge> found;
    std::ranges::copy_if(edges, std::back_inserter(found), [&](const Edge& edge) { return edge.Reaches(left, right); });
    return found;
}

/// The part of a convex polygon above (side 1) or below (side -1) a height.
std::vector<Vec2> CutAtHeight(const std::vector<Vec2>& convex, float height, float side) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const Vec2 from = convex[i], to = convex[(i + 1) % convex.size()];
        // How far each corner lies inside the part that is kept; negative means outside.
        const float fromInside = (from.y - height) * side, toInside = (to.y - height) * side;
        if (fromInside >= 0) kept.push_back(from);
        // True only for a strict crossing, so a corner exactly at the height is not added twice.
        // From y = 1 to y = 4 with a cut at 2 and side 1, the fraction is -1 / (-1 - 2) = 1/3.
        if (fromInside * toInside < 0)
            kept.emplace_back(Lerp(from.x, to.x, fromInside / (fromInside - toInside)), height);
    }
    return kept;
}

/// Where the body is cut upright: at every corner and every column of cells.
std::vector<float> UprightCuts(std::span<const Vec2> polygon, float cellWidth) {
    std::vector<float> cuts;
    for (const Vec2& corner : polygon) cuts.push_back(corner.x);
    const auto [left, right] = std::ranges::minmax(cuts);
    // Cells of width 2 between -3 and 5 give cuts at -2, 0, 2 and 4. Multiplying a whole number
    // keeps rounding errors from adding up.
    for (float column = std::ceil(left / cellWidth); column * cellWidth < right; ++column) {
        cuts.push_back(column * cellWidth);
    }
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](float a, float b) { return b - a < kTiny; }), cuts.end());
    return cuts;
}

/// Lays a sprite's height along an edge. It is sheared, not turned: grass grows upwards on a slope too, and pieces meet
/// exactly at a bend.
void AddUpright(LayerBuilder& builder, const Edge& edge, const Rect& sprite, float fromU, float toU) {
    const Vec2 down(0, sprite.min.y), up(0, sprite.max.y);
    builder.AddQuad({edge.from + down, {fromU, 0}}, {edge.to + down, {toU, 0}}, {edge.to + up, {toU, 1}},
                    {edge.from + up, {fromU, 1}});
}

/// `run` is consecutive edges, from left to right.
void AddCap(LayerBuilder& strips, LayerBuilder& ends, std::vector<Edge> run, const Rect& strip, const Rect& end) {
    constexpr float kShortest = 0.5f;
    constexpr float kInset = 0.1f;
    const auto lengthOf = [](const Edge& edge) { return glm::distance(edge.from, edge.to); };
    const Vec2 leftwards = -run.front().Direction(), rightwards = run.back().Direction();
    // Draws both ends of the run in a little, but by no more than half the edge, so that even a
    // tiny edge keeps its direction.
    run.front().from -= leftwards * std::min(kInset, lengthOf(run.front()) / 2);
    run.back().to -= rightwards * std::min(kInset, lengthOf(run.back()) / 2);
    float length = 0;
    for (const Edge& edge : run) length += lengthOf(edge);
    // Too short a run gets neither strip nor ends.
    if (length < kShortest) return;

    // A run of 3.4 units under a strip 1 wide gets 3 / 3.4 = 0.88 tiles per unit, so three whole
    // tiles fit.
    const float tilesPerUnit = std::max(1.0f, std::round(length)) / length / strip.Size().x;
    float start = 0;  // in tiles
    for (const Edge& edge : run) {
        const float stop = start + lengthOf(edge) * tilesPerUnit;
        const auto pointAt = [&](float u) { return Lerp(edge.from, edge.to, (u - start) / (stop - start)); };
        // Splits the edge where tiles meet, as u covers a single tile. An edge from 1.4 to 2.6
        // tiles gives u from 0.4 to 1 and then from 0 to 0.6; `start` carries the position over to
        // the next edge.
        for (float tile = std::floor(start); tile < stop; ++tile) {
            const float from = std::max(start, tile), to = std::min(stop, tile + 1);
            AddUpright(strips, {pointAt(from), pointAt(to)}, strip, from - tile, to - tile);
        }
        start = stop;
    }
    // Both ends are laid outwards from the strip, which makes the left one a mirror image of the
    // right.
    AddUpright(ends, {run.front().from, run.front().from + leftwards * end.max.x}, end, 0, 1);
    AddUpright(ends, {run.back().to, run.back().to + rightwards * end.max.x}, end, 0, 1);
}

}  // namespace

std::vector<Vec2> TidyPolygon(std::vector<Vec2> points) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kTiny; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    // unique compares neighbours in the list, so a last point that repeats the first has to be
    // found separately.
    if (points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    float doubleArea = 0;
    // Sums twice the signed area of a fan around the first point: 2 for an anticlockwise unit
    // square, negative when clockwise. With no points the loop does not run and the result is
    // empty.
    for (const Edge& edge : EdgesOf(points)) doubleArea += Cross(edge.from - points[0], edge.to - points[0]);
    if (std::abs(doubleArea) < kTiny) return {};
    if (doubleArea < 0) std::ranges::reverse(points);
    return points;
}

// Between two upright cuts the polygon is a stack of trapezoids, which are then cut into rows of cells.
TerrainLayer BuildTerrainBody(std::span<const Vec2> polygon, Vec2 tileSize, Color deepColor, float depth) {
    // A whole number of cells makes up a tile, so tile borders are also cell borders. A tile of 4
    // with a depth of 3 is cut into ceil(4 / 1.5) = 3 cells.
    const Vec2 cell = tileSize / glm::ceil(tileSize / (depth / 2));  // fine enough to carry the fade
    const std::vector<Edge> edges = EdgesOf(polygon);
    const std::vector<float> cuts = UprightCuts(polygon, cell.x);
    LayerBuilder builder;
    std::vector<Vertex> piece;
    for (std::size_t cut = 1; cut < cuts.size(); ++cut) {
        const float left = cuts[cut - 1], right = cuts[cut], middle = (left + right) / 2;
        // Edges farther off than `depth` cannot change a colour, because the distance below starts
        // at `depth`.
        const std::vector<Edge> nearby = EdgesReaching(edges, left - depth, right + depth);
        const auto colorAt = [&](Vec2 point) {
            float distance = depth;
            for (const Edge& edge : nearby) distance = std::min(distance, edge.DistanceTo(point));
            return Lerp(Color{}, deepColor, glm::smoothstep(0.0f, depth, distance));
        };
        // Corners are cuts themselves, so an edge that crosses the middle spans the column, but
        // for cuts that were merged. Upright edges drop out here, which HeightAt needs.
        std::vector<Edge> stack = EdgesReaching(nearby, middle, middle);
        std::ranges::sort(stack, {}, [middle](const Edge& edge) { return edge.HeightAt(middle); });

        // From the bottom up, the edges lead into the polygon and out of it by turns. Four edges
        // make two trapezoids, with a gap between the second and the third.
        for (std::size_t top = 1; top < stack.size(); top += 2) {
            const std::vector<Vec2> trapezoid = {{left, stack[top - 1].HeightAt(left)},
                                                 {right, stack[top - 1].HeightAt(right)},
                                                 {right, stack[top].HeightAt(right)},
                                                 {left, stack[top].HeightAt(left)}};
            const float lowest = std::min(trapezoid[0].y, trapezoid[1].y);
            const float highest = std::max(trapezoid[2].y, trapezoid[3].y);
            for (float row = std::floor(lowest / cell.y); row * cell.y < highest; ++row) {
                // Taken from the middle of the cell, so that points on a tile's border stay with
                // this tile. With tiles 2 wide, a cell from x = 2 to 3 is in tile 1 and gets u
                // from 0 to 0.5.
                const Vec2 tile = glm::floor(Vec2(middle, (row + 0.5f) * cell.y) / tileSize);
                piece.clear();
                for (const Vec2& point : CutAtHeight(CutAtHeight(trapezoid, row * cell.y, 1), (row + 1) * cell.y, -1)) {
                    piece.push_back({point, point / tileSize - tile, colorAt(point)});
                }
                // A cut can leave a mere point or line, while Add reads a third vertex.
                if (piece.size() >= 3) builder.Add(piece);
            }
        }
    }
    // A member is not moved implicitly on return; without the move the layer would be copied.
    return std::move(builder.layer);
}

TerrainLayer BuildTerrainOutline(std::span<const Vec2> polygon, Color color, float width, float shadeWidth) {
    constexpr float kFeather = 0.03f;
    constexpr float kShadeAlpha = 0.3f;
    constexpr float kLongestMitre = 2;
    // How far outside the edge, and how opaque.
    const std::array<std::pair<float, float>, 5> profile = {{{width / 2 + kFeather, 0},
                                                             {width / 2, 1},
                                                             {-width / 2, 1},
                                                             {-width / 2 - kFeather, kShadeAlpha},
                                                             {-width / 2 - kFeather - shadeWidth, 0}}};
    using Section = std::array<Vertex, profile.size()>;

    // A corner is mitred on its inner side, and on its outer side too unless it is sharp; then it is rounded.
    std::vector<Section> sections;
    const std::vector<Edge> edges = EdgesOf(polygon);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // The normals of the edge that ends at this corner and of the one that starts there.
        const Vec2 before = edges[(i + edges.size() - 1) % edges.size()].Outward(), after = edges[i].Outward();
        const Vec2 halfway = Normalized(before + after);
        // Lengthened so that the lines beside both edges meet: at a right angle by 1 / 0.707 =
        // 1.41. The limit keeps a sharp corner from shooting out beyond twice the width.
        const Vec2 mitre = halfway / std::max(glm::dot(halfway, after), 1 / kLongestMitre);
        const auto addSection = [&](Vec2 outerSide) {
            std::ranges::transform(profile, sections.emplace_back().begin(), [&](const auto& step) {
                // The cross product is positive at a corner that bulges outwards, where the
                // positive steps lie on the outer side of the bend; at a notch it is the negative
                // ones. The inner side keeps the mitre.
                const Vec2 direction = step.first * Cross(before, after) > 0 ? outerSide : mitre;
                return Vertex{edges[i].from + direction * step.first, {}, color.WithAlpha(color.a * step.second)};
            });
        };
        // Up to a turn of about 45 degrees one section is enough. A square's corner, with a
        // product of 0, gets three.
        if (glm::dot(before, after) > 0.7f) {
            addSection(mitre);
        } else {
            for (const Vec2& direction : {before, halfway, after}) addSection(direction);
        }
    }

    LayerBuilder builder;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section &from = sections[i], &to = sections[(i + 1) % sections.size()];
        for (std::size_t step = 1; step < profile.size(); ++step) {
            // The sections of a rounded corner share their inner points, so quads there have no
            // area.
            if (from[step - 1].position == to[step - 1].position && from[step].position == to[step].position) continue;
            builder.AddQuad(from[step - 1], to[step - 1], to[step], from[step]);
        }
    }
    return std::move(builder.layer);
}

TerrainCap BuildTerrainCap(std::span<const Vec2> polygon, const Rect& strip, const Rect& end, float steepest) {
    // Clockwise, the upper edges run from left to right.
    std::vector<Edge> edges = EdgesOf(std::vector(polygon.rbegin(), polygon.rend()));
    // The x of a unit direction is the cosine of its slope: 45 degrees ask for at least 0.71.
    // Undersides run leftwards and have a negative x, which fails for limits below 90 degrees.
    const auto facesUp = [level = std::cos(Radians(steepest))](const Edge& edge) {
        return edge.Direction().x >= level;
    };
    // Begins the list at an edge that does not face up, so that no run is split between its end
    // and its start.
    std::rotate(edges.begin(), std::find_if_not(edges.begin(), edges.end(), facesUp), edges.end());

    LayerBuilder strips, ends;
    // Each unbroken run of edges that face up gets one cap, so its tiles carry on around the
    // bends.
    for (auto first = edges.begin(); (first = std::find_if(first, edges.end(), facesUp)) != edges.end();) {
        const auto last = std::find_if_not(first, edges.end(), facesUp);
        AddCap(strips, ends, {first, last}, strip, end);
        first = last;
    }
    return {std::move(strips.layer), std::move(ends.layer)};
}

}  // namespace engine
