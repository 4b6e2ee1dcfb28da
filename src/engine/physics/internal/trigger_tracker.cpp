/*
 * Compares the overlaps of this update with those of the last and tells both colliders of each
 * difference, exits before enters. Update collects pairs from the colliders of rigid bodies, sorts
 * them by serials and looks each one up in the other list by binary search. Callbacks run only
 * after the collecting, and as they may switch off or destroy colliders, Enter and Exit check
 * their references each time.
 */
#include "engine/physics/internal/trigger_tracker.h"

#include <algorithm>

#include "engine/physics/collider_listeners.h"
#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/notify_listeners.h"
#include "engine/physics/internal/simulation.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

void Enter(Collider2D* own, Collider2D* other) {
    The<Scene>().RunFirstFrameHooks();
    if (!own || !other || !own->IsActiveAndEnabled() || !other->IsActiveAndEnabled()) return;
    NotifyListeners(own->Object(), &ITriggerListener2D::OnTriggerEnter, *other);
}

// Unlike Enter, goes on when a collider has been switched off, as that also ends an overlap.
void Exit(Collider2D* own, Collider2D* other) {
    The<Scene>().RunFirstFrameHooks();
    if (own && other) NotifyListeners(own->Object(), &ITriggerListener2D::OnTriggerExit, *other);
}

}  // namespace

TriggerTracker::TriggerTracker() {
    constexpr std::size_t kRoom = 256;
    present.reserve(kRoom);
    previous.reserve(kRoom);
}

void TriggerTracker::Update(const Simulation& simulation, ColliderIndex& colliders) {
    std::swap(present, previous);
    present.clear();
    for (const auto& body : simulation.RigidBodies()) {
        for (Collider2D* collider : body->Colliders()) FindOverlaps(*collider, colliders);
    }
    std::ranges::sort(present, {}, &Overlap::serials);

    const auto tellOfMissing = [](const auto& overlaps, const auto& others, auto tell) {
        for (const Overlap& overlap : overlaps) {
            if (std::ranges::binary_search(others, overlap.serials, {}, &Overlap::serials)) continue;
            tell(overlap.first, overlap.second);
            tell(overlap.second, overlap.first);
        }
    };
    tellOfMissing(previous, present, Exit);
    tellOfMissing(present, previous, Enter);
}

void TriggerTracker::FindOverlaps(Collider2D& mover, ColliderIndex& colliders) {
    colliders.Within(mover.Bounds(), [&](Collider2D& other) {
        if ((!mover.IsTrigger() && !other.IsTrigger()) || other.body == mover.body) return;
        // Two colliders on rigid bodies find each other twice, and only the lower serial reports:
        // 3 records 7, 7 skips 3. A collider without a rigid body never searches, so 7 does record
        // it.
        const bool foundFromTheOtherSide = other.body && other.body->IsRigid() && other.serial < mover.serial;
        if (foundFromTheOtherSide || !other.WorldShape().Overlaps(mover.WorldShape())) return;
        present.push_back({std::minmax(mover.serial, other.serial), &other, &mover});
    });
}

}  // namespace engine
