#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_component.h"

/// Lets one `size` on a piece's root lay out the children that it is made of.
class PieceSize final : public engine::SceneComponent {
public:
    /// A child, whose sprites, box colliders and particle emitters all get its size.
    struct Member {
        static void Describe(engine::Fields<Member>& fields);

        engine::Ref<engine::SceneObject> object;
        /// It stands at `anchor` times the piece's size, plus `shift`.
        engine::Vec2 anchor{0};
        engine::Vec2 shift{0};
        /// Its size is `stretch` times the piece's, plus `margin`.
        engine::Vec2 stretch{1};
        engine::Vec2 margin{0};
    };

    static void Describe(engine::Fields<PieceSize>& fields);

private:
    bool RunsWhileEditing() const override { return true; }
    void OnAssembled() override;
    std::string Problem() const;

    engine::Vec2 size{1};
    std::vector<Member> members;
};
