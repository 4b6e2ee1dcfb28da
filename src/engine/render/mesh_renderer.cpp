/*
 * Brings together the mesh of the object's MeshFilter and the renderer's own material, and hands
 * them to the draw list as one set of triangles. Bounds and drawing both find the mesh through
 * FindMesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/fields.h"

namespace engine {

void MeshFilter::Describe(Fields<MeshFilter>& fields) {
    fields.Add("mesh", &MeshFilter::mesh);
}

const Mesh* MeshRenderer::FindMesh() {
    // The search is repeated for as long as no filter is found.
    if (!filter) filter = Object().GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

Rect MeshRenderer::WorldBounds() {
    const Mesh* mesh = FindMesh();
    return ToWorld(mesh ? mesh->Bounds() : Rect{});
}

void MeshRenderer::Warm(const WorldView& view) {
    const Texture* texture = material ? material->mainTexture.get() : nullptr;
    if (texture) WarmPicture(*texture, texture->PixelsPerUnit(), view);
}

void MeshRenderer::Draw(DrawList& list, const WorldView& view) {
    const Mesh* mesh = FindMesh();
    // The loop below relies on IsSound: it reads `uv` by vertex index.
    if (!mesh || !material || !mesh->IsSound()) return;

    // The buffer is a member, so its memory serves again in the next frame.
    vertices.resize(mesh->vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {mesh->vertices[i], mesh->uv.empty() ? Vec2(0) : mesh->uv[i]};
    }
    const Texture* texture = material->mainTexture.get();
    const Picture picture = texture ? PictureOf(*texture, texture->PixelsPerUnit(), view) : Picture{};
    list.AddTriangles(LocalBrush(view, picture), vertices, mesh->triangles);
}

}  // namespace engine
