// The authoring side of Gelbrane.

#include <algorithm>
#include <cmath>

#include "engine/core/log_sink.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/scene.h"
#include "gelbrane/gelbrane.h"
#include "gelbrane/mesh_outline.h"
#include "gelbrane/part_builder.h"

using namespace engine;

namespace {

constexpr const char* kPartsName = "parts";

/// Goes back and forth between the two colliders' nearest points, starting from the middle of the first.
bool NearestPointsMeet(const Collider2D& from, const Collider2D& to) {
    const Vec2 centre = from.Object().LocalToWorld().Point(from.Offset());
    const Vec2 onFrom = from.ClosestPoint(to.ClosestPoint(centre));
    const Vec2 gap = to.ClosestPoint(onFrom) - onFrom;
    // The gap is squared, so distances below 0.00001 units count as touching.
    return glm::dot(gap, gap) < 1e-10f;
}

}  // namespace

void Gelbrane::GenerateParts() {
    // BuildParts returns at once while `scaler` is set, so the old parts must be gone first.
    Clear();
    BuildParts();
}

void Gelbrane::AutoSkin() {
    constexpr float kStep = 0.05f;
    constexpr float kThickest = 50;
    skinThickness = kStep;
    do {
        GenerateParts();
        // Rounded to hundredths, so that the error of repeated steps of 0.05 does not add up.
        skinThickness = static_cast<float>(std::nearbyint((skinThickness + kStep) * 100.0) / 100);
    } while (goodSkin && skinThickness <= kThickest);

    // The loop ends one step past the last try. If 0.15 was good and 0.2 was not, the thickness is
    // now 0.25, and two steps back lead to 0.15, which is built again.
    if (skinThickness > 2 * kStep) {
        skinThickness -= 2 * kStep;
        GenerateParts();
    }
}

void Gelbrane::Clear() {
    // With a sprite, mesh and material are derived and will be made again. A mesh that was
    // assigned directly is the source itself and stays.
    if (sprite) {
        mesh = nullptr;
        mat = nullptr;
    }
    if (SceneObject* parts = Object().FindChild(kPartsName)) parts->DestroyNow();
    goodSkin = true;
    vertices.clear();
    sortedSkinInds.clear();
    children.clear();
    innerVerts.clear();
}

void Gelbrane::BuildParts() {
    if (!mesh && !sprite) return LogSink::Info("no mesh has been assigned");
    if (scaler) return;
    LogSink::Info("generating parts...");
    genMeshnMat();

    scaler = &The<Scene>().CreateObject(kPartsName);
    scaler->SetParent(&Object());
    scaler->SetLocalPosition(Vec3(0));
    scaler->SetLocalRotation({});

    try {
        const MeshOutline outline(vertices, triangles, innerTolerance);
        innerVerts = outline.InnerVertices();
        if (innerVerts.empty()) return LogSink::Info("there are no inner vertices!");
        sortedSkinInds = outline.Walk();
        PartBuilder(*this).Build();
        restArea = SkinArea();
    } catch (const UnusableMesh& fault) {
        LogSink::Error("no soft body can be built from the mesh of '{}': {}", Object().name, fault.what());
        innerVerts.clear();
        sortedSkinInds.clear();
        goodSkin = false;
    }
}

int Gelbrane::GetValidIndex(int totalLength, int startInd, int endDist) {
    if (totalLength < 1 || endDist == 0) return startInd;
    // In a ring of 5, two steps from 4 give (4 + 2 + 5) % 5 = 1, and three back from 1 give 3.
    // Adding the length keeps the remainder from going negative, as long as the start lies in the
    // ring.
    const int steps = std::clamp(endDist, 1 - totalLength, totalLength - 1);
    return (startInd + steps + totalLength) % totalLength;
}

bool Gelbrane::collidersIntersect(const Collider2D& collidA, const Collider2D& collidB) {
    // The result can depend on which collider the search starts in, so it is tried from both.
    return NearestPointsMeet(collidA, collidB) || NearestPointsMeet(collidB, collidA);
}
