#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Holds the mesh that its object's MeshRenderer draws.
class MeshFilter final : public SceneComponent {
public:
    static void Describe(Fields<MeshFilter>& fields);

    std::shared_ptr<Mesh> mesh;
};

/// Draws the mesh of its object's MeshFilter with `material`; without either, nothing.
/// The texture is taken to be shown at about its own size in the world, times the object's scale.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() { boundsChangeEveryFrame = true; }

private:
    Rect WorldBounds() override;
    void Draw(DrawList& list, const WorldView& view) override;
    void Warm(const WorldView& view) override;

    const Mesh* FindMesh();

    Ref<MeshFilter> filter;
    std::vector<Vertex> vertices;
};

}  // namespace engine
