/*
 * Bends a picture's mesh after the physics parts of a soft body. While authoring, genMeshnMat
 * takes vertices and triangles from the sprite or mesh and prepares the object to show them;
 * OnFrame then copies the parts' local positions into `vertices` and on into the mesh. One index
 * runs through it all: part i, vertex i and mesh vertex i belong together, and `innerVerts` and
 * `sortedSkinInds` hold such indices. OnCreate has to measure the rest area before the parts move,
 * since AreaRatio compares against it.
 */
#include "gelbrane/gelbrane.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/core/log_sink.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

constexpr const char* kPartsDoNotFit = "the stored parts do not fit the mesh; run \"Generate Parts\" again";

/// The active render pipeline's shader for lit sprites, where it has one.
Shader DefaultShader() {
    // Tried in this order, and the first shader that is found wins. A pipeline that fits but lacks
    // the shader falls through to the next entry, and at last to the default.
    constexpr std::pair<std::string_view, std::string_view> kLitShaders[] = {
        {"Forward", "ForwardLitSprite"}, {"Forward", "LitSprite"}, {"Deferred", "DeferredLitSprite"}};
    for (const auto& [pipelineKind, name] : kLitShaders) {
        if (ActiveRenderPipeline().find(pipelineKind) == std::string::npos) continue;
        if (const std::optional<Shader> shader = FindShader(name)) return *shader;
    }
    return kDefaultSpriteShader;
}

std::shared_ptr<Mesh> MeshOf(const Sprite& sprite) {
    auto mesh = std::make_shared<Mesh>();
    for (Vec2 vertex : sprite.Vertices()) mesh->vertices.emplace_back(vertex, 0);
    mesh->triangles = sprite.Triangles();
    mesh->uv = sprite.Uv();
    return mesh;
}

}  // namespace

void Gelbrane::Describe(Fields<Gelbrane>& fields) {
    fields.Add("sprite", &Gelbrane::sprite);
    fields.Add("mesh", &Gelbrane::mesh);
    fields.Add("mat", &Gelbrane::mat);
    fields.Add("innerTolerance", &Gelbrane::innerTolerance).Range(0, 15);
    fields.Add("updateLive", &Gelbrane::updateLive);
    fields.Add("massScalar", &Gelbrane::massScalar).Range(0.1f);
    fields.Add("spineStrength", &Gelbrane::spineStrength).Range(0.5f, 30);
    fields.Add("spineDampening", &Gelbrane::spineDampening).Range(0, 1);
    fields.Add("skinThickness", &Gelbrane::skinThickness).Range(0.02f);
    fields.Add("springStrength", &Gelbrane::springStrength).Range(0.2f, kMaxSpringStrength);
    fields.Add("bounceDampening", &Gelbrane::bounceDampening).Range(0, 1);
    fields.Add("physicsMaterial", &Gelbrane::physicsMaterial);
    fields.Add("angleShrinkThresh", &Gelbrane::angleShrinkThresh).Range(15, 150);
    fields.Add("internalFriction", &Gelbrane::internalFriction).Range(0, 4999);
    fields.Add("generateMaterial", &Gelbrane::generateMaterial);
    fields.Add("children", &Gelbrane::children);
    fields.Add("innerVerts", &Gelbrane::innerVerts);
    fields.Add("sortedSkinInds", &Gelbrane::sortedSkinInds);
    fields.Add("vertices", &Gelbrane::vertices);
    fields.Add("picture", &Gelbrane::picture);
    fields.Add("scaler", &Gelbrane::scaler);
    fields.Add("picAnchor", &Gelbrane::picAnchor);
    fields.Add("goodSkin", &Gelbrane::goodSkin);
    fields.Check(&Gelbrane::Problem);
    fields.Command("Generate Parts", &Gelbrane::GenerateParts);
    fields.Command("AutoSkin", &Gelbrane::AutoSkin);
}

// Returns an empty text when all is well. An object without parts passes, since it has not been
// built yet; otherwise each stored index must lead to an existing part, which the other methods
// rely on without checking.
std::string Gelbrane::Problem() const {
    const auto hasPart = [this](int vertex) {
        return vertex >= 0 && vertex < std::ssize(children) && children[vertex];
    };
    const bool sound = children.size() == vertices.size() && !innerVerts.empty() && (mesh || sprite) &&
                       std::ranges::all_of(innerVerts, hasPart) && std::ranges::all_of(sortedSkinInds, hasPart);
    return children.empty() || sound ? "" : kPartsDoNotFit;
}

void Gelbrane::genMeshnMat() {
    if (sprite) mesh = MeshOf(*sprite);
    if (!mesh) return;
    vertices = mesh->vertices;
    triangles = mesh->triangles;
    picDims = mesh->Bounds().Size();

    picture = &Object();
    picAnchor = &Object().GetOrAddComponent<RigidBody2D>();
    picAnchor->SetGravityScale(0);
    Object().GetOrAddComponent<MeshFilter>().mesh = mesh;
    auto& renderer = Object().GetOrAddComponent<MeshRenderer>();

    if (!generateMaterial) return;
    // A sprite gets a fresh material each time, so its texture is not written into a material that
    // others may share.
    if (sprite || !mat) mat = std::make_shared<Material>(DefaultShader());
    if (sprite) mat->mainTexture = sprite->GetTexture();
    renderer.material = mat;
}

void Gelbrane::OnCreate() {
    if (!scaler || children.empty()) return;
    // Not among the stored fields, so it is measured again from the parts' positions at creation.
    restArea = SkinArea();
    if (!mesh) return;
    // The copies of a template share its assets, but each body bends its own mesh.
    if (!The<Scene>().IsEditing()) mesh = std::static_pointer_cast<Mesh>(CopyDataAsset(*mesh));
    Object().GetOrAddComponent<MeshFilter>().mesh = mesh;
}

void Gelbrane::OnFrame() {
    if (!scaler || children.empty()) return;
    for (std::size_t i = 0; i < children.size(); ++i) vertices[i] = children[i]->LocalPosition();
    if (sprite && !mesh) genMeshnMat();
    if (!mesh) return;                               // the picture has been taken away, and there is nothing to bend
    if (mesh->vertices.size() != children.size()) {  // the picture has been changed since the build
        // genMeshnMat may have filled `vertices` from the new picture; this restores one entry per
        // part. Disabling the component keeps the error from being logged in every frame.
        vertices.resize(children.size());
        SetEnabled(false);
        return LogSink::Error("'{}': {}", Object().name, kPartsDoNotFit);
    }
    mesh->vertices = vertices;
    if (updateLive) updateValues();
}

int Gelbrane::closestVertebrae(int index, std::span<const int> exclusions) const {
    const auto distance = [&](int vertex) { return glm::distance(Vec2(vertices[vertex]), Vec2(vertices[index])); };
    int closest = -1;
    for (int vertex : innerVerts) {
        if (vertex == index || std::ranges::count(exclusions, vertex) > 0) continue;
        // Of two equally near vertices, the one earlier in `innerVerts` stays. With all of them
        // excluded the result is -1.
        if (closest < 0 || distance(vertex) < distance(closest)) closest = vertex;
    }
    return closest;
}

int Gelbrane::closestVertebrae(Vec2 pt) const {
    if (innerVerts.empty()) return -1;
    // The vertices lie in the scaler's space, so the point is brought there first.
    const Vec2 local = scaler->WorldToLocal().Point(pt);
    return std::ranges::min(innerVerts, {}, [&](int vertex) { return glm::distance(Vec2(vertices[vertex]), local); });
}

float Gelbrane::AreaRatio() const {
    return restArea == 0 ? 0 : SkinArea() / restArea;
}

// The shoelace sum over the skin parts. The square (0,0), (1,0), (1,1), (0,1) adds 0, 1, 1 and 0,
// which halves to 1; the other way round it gives -1. AreaRatio divides two areas of the same
// ring, so the direction cancels out, and a body turned inside out comes out negative.
float Gelbrane::SkinArea() const {
    const auto corner = [this](std::size_t position) -> Vec2 {
        return children[sortedSkinInds[position % sortedSkinInds.size()]]->LocalPosition();
    };
    float doubled = 0;
    for (std::size_t i = 0; i < sortedSkinInds.size(); ++i) doubled += Cross(corner(i), corner(i + 1));
    return doubled / 2;
}
