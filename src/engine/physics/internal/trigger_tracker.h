#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

class ColliderIndex;
class Simulation;

/// Remembers which colliders are inside which triggers, and tells their listeners of each change.
class TriggerTracker {
public:
    TriggerTracker();

    void Update(const Simulation& simulation, ColliderIndex& colliders);

private:
    struct Overlap {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<Collider2D> first, second;
    };

    void FindOverlaps(Collider2D& mover, ColliderIndex& colliders);

    std::vector<Overlap> present, previous;  // sorted by their serials
};

}  // namespace engine
