/*
 * Keeps a collider off until the slime is out of its way, and looks again at every step.
 */
#include "game/world/pieces/solid_when_clear.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world_2d.h"

using namespace engine;

namespace {

/// A slime that reaches no deeper than this is simply pushed out.
constexpr float kHarmlessDepth = 0.15f;

}  // namespace

void SolidWhenClear::Describe(Fields<SolidWhenClear>& fields) {
    fields.Add("solid", &SolidWhenClear::solid).Required();
    fields.Add("presence", &SolidWhenClear::presence);
    fields.Add("playerLayer", &SolidWhenClear::playerLayer);
}

void SolidWhenClear::OnStep() {
    // Once settled, it stays so even if the slime returns. Disabling presence resets it, and the
    // next appearance waits for a clear space again.
    settled = (!presence || presence->IsEnabled()) && (settled || IsClear());
    if (solid->IsEnabled() != settled) solid->SetEnabled(settled);
}

bool SolidWhenClear::IsClear() const {
    const Rect bounds = solid->Bounds();
    // A box of 1 by 0.2 leaves a core of 0.7 by 0; the limit keeps the thin side from becoming
    // -0.1.
    const Vec2 core = glm::max(bounds.Size() - 2 * kHarmlessDepth, 0.0f);
    return !The<PhysicsWorld2D>().OverlapBox(bounds.Center(), core, 0, playerLayer);
}
