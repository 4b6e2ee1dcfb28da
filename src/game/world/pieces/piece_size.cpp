/*
 * Works out the place and size of each member from the piece's size, axis by axis. Problem repeats
 * the size formula of OnAssembled, so the two must be changed together.
 */
#include "game/world/pieces/piece_size.h"

#include <fmt/core.h>

#include "engine/animation/particle_emitter.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

void PieceSize::Member::Describe(Fields<Member>& fields) {
    fields.Add("object", &Member::object).Required();
    fields.Add("anchor", &Member::anchor);
    fields.Add("shift", &Member::shift);
    fields.Add("stretch", &Member::stretch);
    fields.Add("margin", &Member::margin);
}

void PieceSize::Describe(Fields<PieceSize>& fields) {
    fields.Add("size", &PieceSize::size);
    fields.Add("members", &PieceSize::members);
    fields.Check(&PieceSize::Problem);
}

void PieceSize::OnAssembled() {
    for (const Member& member : members) {
        SceneObject& object = *member.object;
        // With a size of (4, 1), a stretch of (1, 0) and a margin of (0, 0.5), the member measures
        // (4, 0.5): as wide as the piece, with a fixed height.
        const Vec2 ownSize = member.stretch * size + member.margin;
        // With a size of (4, 1), an anchor of (0.5, 0) and a shift of (-0.25, 0) give (1.75, 0).
        object.SetLocalPosition(member.anchor * size + member.shift);
        for (auto* sprite : object.GetComponents<SpriteRenderer>()) sprite->SetSize(ownSize);
        for (auto* box : object.GetComponents<BoxCollider2D>()) box->SetSize(ownSize);
        for (auto* emitter : object.GetComponents<ParticleEmitter>()) emitter->SetArea(ownSize);
    }
}

std::string PieceSize::Problem() const {
    for (const Member& member : members) {
        const Vec2 ownSize = member.stretch * size + member.margin;
        // Zero is allowed. A size of 1 with a stretch of 1 and a margin of -2 gives -1 and is
        // refused.
        if (ownSize.x < 0 || ownSize.y < 0) return fmt::format("'size' leaves no room for '{}'", member.object->name);
    }
    return {};
}
