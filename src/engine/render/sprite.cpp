/*
 * Checks an authored sprite and derives its name, mesh and texture coordinates. Without vertices
 * of its own a sprite is the rectangle of its Bounds, as two triangles. Uv is computed from
 * Vertices, so the two match index by index.
 */
#include "engine/render/sprite.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh.h"

namespace engine {

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Add("texture", &Sprite::texture).Required();
    fields.Add("pivot", &Sprite::pivot);
    fields.Add("pixelsPerUnit", &Sprite::pixelsPerUnit);
    fields.Add("vertices", &Sprite::vertices);
    fields.Add("triangles", &Sprite::triangles);
    fields.Check([](const Sprite& sprite) {
        if (sprite.PixelsPerUnit() <= 0) return "'pixelsPerUnit' must be positive";
        // Both lists must be filled or both empty, because HasOwnMesh looks at the vertices alone.
        const bool sound = AreTriangles(sprite.triangles, sprite.vertices.size()) &&
                           sprite.triangles.empty() == sprite.vertices.empty();
        return sound ? "" : "'triangles' must hold three indexes into 'vertices' for each triangle";
    });
}

std::string Sprite::Name() const {
    const std::string& source = Path().empty() ? texture->Path() : Path();
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is the name.
    return source.substr(source.rfind('/') + 1);
}

std::vector<Vec2> Sprite::Vertices() const {
    if (HasOwnMesh()) return vertices;
    const auto [min, max] = Bounds();
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

std::vector<int> Sprite::Triangles() const {
    return HasOwnMesh() ? triangles : std::vector{0, 1, 2, 0, 2, 3};
}

std::vector<Vec2> Sprite::Uv() const {
    std::vector<Vec2> uv = Vertices();
    // With a width of 2 and a pivot of 0.5, x = -1 becomes 0 and x = 1 becomes 1.
    for (Vec2& point : uv) point = point / Size() + Pivot();
    return uv;
}

}  // namespace engine
