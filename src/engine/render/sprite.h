#pragma once

#include <optional>

#include "engine/render/texture.h"

namespace engine {

/// A texture with a pivot, a size in the world and a mesh. Every SVG file loads as a rectangular one. A mesh of its
/// own is written in YAML, in world units around the pivot:
///
///     type: Sprite
///     texture: Art/Skins/Voruz/Normal
///     vertices: [[0, 0], [1, 0], [0, 1]]
///     triangles: [0, 1, 2]
class Sprite final : public DataAsset {
public:
    static void Describe(Fields<Sprite>& fields);

    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> source) : texture(std::move(source)) {}

    /// The last step of its path.
    std::string Name() const;
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    /// From 0 to 1, from the bottom left.
    Vec2 Pivot() const { return pivot.value_or(texture->Pivot()); }
    float PixelsPerUnit() const { return pixelsPerUnit.value_or(texture->PixelsPerUnit()); }
    Vec2 PixelSize() const { return texture->Size(); }
    /// In world units.
    Vec2 Size() const { return PixelSize() / PixelsPerUnit(); }
    /// The whole texture around the pivot, in world units.
    Rect Bounds() const { return {-Pivot() * Size(), (1.0f - Pivot()) * Size()}; }

    bool HasOwnMesh() const { return !vertices.empty(); }
    std::vector<Vec2> Vertices() const;
    std::vector<int> Triangles() const;
    /// One for each vertex, from 0 to 1 from the texture's bottom left.
    std::vector<Vec2> Uv() const;

private:
    std::shared_ptr<Texture> texture;
    std::optional<Vec2> pivot;
    std::optional<float> pixelsPerUnit;
    std::vector<Vec2> vertices;
    std::vector<int> triangles;
};

}  // namespace engine
