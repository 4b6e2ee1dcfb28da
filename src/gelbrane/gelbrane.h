#pragma once

#include <span>

#include "engine/scene/scene_object.h"

namespace engine {
class Collider2D;
class Material;
class Mesh;
class PhysicsMaterial2D;
class RigidBody2D;
class Sprite;
}  // namespace engine

/// Makes a picture into a soft body with one physics part for each vertex of its mesh: a ring of skin segments around
/// a few vertebrae. The parts are generated while authoring and stored with the object; in the game, the mesh follows
/// them.
class Gelbrane final : public engine::SceneComponent {
public:
    /// Skin springs up to this frequency follow `springStrength`. The ring's own lie just above it.
    static constexpr float kMaxSpringStrength = 13;

    static void Describe(engine::Fields<Gelbrane>& fields);

    // Authoring. A mesh that no body can be built from is logged as an error and leaves `goodSkin` false.

    void GenerateParts();
    /// Builds with the thickest skin that is still good.
    void AutoSkin();
    /// Removes what a build made.
    void Clear();
    /// Does nothing while there are parts.
    void BuildParts();
    /// Makes or takes the mesh and the material, and gives the object what it needs to show and anchor them.
    void genMeshnMat();

    /// Applies the tuning to the parts that were built.
    void updateValues();

    /// The inner vertex nearest to another vertex, or -1.
    int closestVertebrae(int index, std::span<const int> exclusions = {}) const;
    /// The inner vertex nearest to a point in the world.
    int closestVertebrae(engine::Vec2 pt) const;
    /// Steps around a ring, by less than one turn.
    static int GetValidIndex(int totalLength, int startInd, int endDist);
    /// Touching counts.
    static bool collidersIntersect(const engine::Collider2D& collidA, const engine::Collider2D& collidB);

    float vertebraeMass() const { return massScalar * 1.5f; }
    float skinSegMass() const { return massScalar * 0.5f; }
    float squarEdgeRad() const { return skinThickness * 0.25f; }
    bool frictionEnabled() const { return internalFriction > 0; }

    /// The signed area inside the skin, over the area that it was built with: far below 1 for a tangled body.
    float AreaRatio() const;

    // The picture: a sprite, or else a mesh.

    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> mat;
    bool generateMaterial = true;

    // The tuning. Strengths are spring frequencies, dampenings are damping ratios, and angles are in degrees.

    /// How far from a full turn the triangles around an inner vertex may fall.
    float innerTolerance = 1;
    /// Applies the tuning in every frame.
    bool updateLive = false;
    float massScalar = 1;
    float spineStrength = 5;
    float spineDampening = 1;
    float skinThickness = 0.1f;
    float springStrength = 8;
    float bounceDampening = 1;
    std::shared_ptr<engine::PhysicsMaterial2D> physicsMaterial;
    /// A short segment at a corner sharper than this is flattened.
    float angleShrinkThresh = 54;
    float internalFriction = 2;

    // What a build leaves, and is stored with the object.

    /// The part of each vertex.
    std::vector<engine::Ref<engine::SceneObject>> children;
    std::vector<int> innerVerts;
    /// The other vertices, in order around the outline.
    std::vector<int> sortedSkinInds;
    std::vector<engine::Vec3> vertices;
    engine::Ref<engine::SceneObject> picture;
    /// Holds the parts, and shrinks them so that the skin's outer face lies on the picture's outline.
    engine::Ref<engine::SceneObject> scaler;
    engine::Ref<engine::RigidBody2D> picAnchor;
    /// No segment had to be flattened, and no parts overlap.
    bool goodSkin = true;

    // What genMeshnMat measures.

    std::vector<int> triangles;
    engine::Vec2 picDims{0};

private:
    bool RunsWhileEditing() const override { return true; }
    void OnCreate() override;
    void OnFrame() override;

    std::string Problem() const;
    float SkinArea() const;
    void RetuneVertebra(engine::SceneObject& part);
    void RetuneSegment(engine::SceneObject& part);

    float restArea = 0;
};
