#pragma once

#include "engine/animation/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Throws out sprites from the moment it is activated, in a burst, at a steady rate or both.
///
/// Nothing is simulated or stored: where a particle is follows from its number and the time. So an emitter costs
/// nothing out of view and never draws on the game's random numbers, and its particles move with its object.
class ParticleEmitter final : public Renderer {
public:
    /// Each particle gets its own value between the two. Authored as one number or as `[least, most]`.
    struct Spread {
        float At(float share) const { return Lerp(least, most, share); }

        float least, most;
    };

    static void Describe(Fields<ParticleEmitter>& fields);

    /// The box around its object in which particles are born.
    void SetArea(Vec2 newArea);

private:
    void OnActivate() override;
    Rect WorldBounds() override;
    void Draw(DrawList& list, const WorldView& view) override;
    void Warm(const WorldView& view) override;

    void DrawParticle(DrawList& list, const Brush& brush, std::int64_t number, float age) const;
    float LargestSize() const;
    /// From its activation until its last particle has gone; infinite for an endless one.
    float Lifetime() const;

    std::shared_ptr<Sprite> sprite;
    int burst = 0;
    float rate = 0;
    std::optional<float> duration;
    float delay = 0;
    Vec2 area{0};
    float direction = 90;
    float arc = 360;
    Spread life{1, 1}, speed{0, 0}, size{0.5f, 0.5f}, spin{0, 0};
    float gravity = 0;
    float drag = 0;
    bool pointsAhead = false;
    std::vector<Color> colors;
    Curve<float> growth{{{0, 1}}};
    Curve<float> fade{{{0.6f, 1}, {1, 0}}};
    bool destroyWhenDone = false;

    double startTime = 0;
    std::uint64_t seed = 0;
};

}  // namespace engine
