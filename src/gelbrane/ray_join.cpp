/*
 * Waits until Setup has been called, then on its next frame casts two rays from the segment and
 * adds a spring for each that finds a partner. It then destroys itself, so this happens once.
 */
#include "gelbrane/ray_join.h"

#include <algorithm>
#include <array>

#include "engine/physics/collider_2d.h"
#include "gelbrane/part_joints.h"

using namespace engine;

void RayJoin::Setup(bool castRight, std::vector<Ref<SceneObject>> excluded, float reach, float frequency,
                    float dampingRatio) {
    clockwise = castRight;
    exclude = std::move(excluded);
    dist = reach;
    springStrength = frequency;
    bounceDampening = dampingRatio;
    setup = true;
}

void RayJoin::OnFrame() {
    if (!setup) return;
    const float heading = Object().WorldRotation().Euler().z;
    // Both rays lean 60 degrees from the segment's line, one forward and one back. At heading 0
    // with the body on the right, 240 and 300 point down; otherwise 120 and 60 point up.
    for (float turn : clockwise ? std::array{240.0f, 300.0f} : std::array{120.0f, 60.0f}) {
        if (const SceneObject* partner = FindPartner(heading + turn)) {
            SpringJoint2D& spring = AddSpring(Object(), *partner, springStrength, bounceDampening);
            spring.anchor = ColliderCentre(Object());
            spring.connectedAnchor = ColliderCentre(*partner);
        }
    }
    DestroyComponentNow();
}

SceneObject* RayJoin::FindPartner(float degrees) const {
    const Ref<Collider2D> own = Object().GetComponent<Collider2D>();
    std::array<CastHit2D, 10> hits;
    const int count = own->Raycast(Rotated({1, 0}, degrees), hits, dist);
    for (const CastHit2D& hit : std::span(hits).first(count)) {
        SceneObject* part = &hit.collider->Object();
        const bool excluded = std::ranges::count(exclude, part, &Ref<SceneObject>::Get) > 0;
        // Takes the first hit of the same body that isn't excluded; at most ten hits are looked
        // at.
        if (part->Parent() == Object().Parent() && !excluded) return part;
    }
    return nullptr;
}
