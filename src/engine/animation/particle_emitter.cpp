/*
 * Draws particles without keeping them: each is worked out anew from its number and the clock.
 * OnActivate fixes the start time and seed; Draw picks the numbers that may be alive and hands
 * each with its age to DrawParticle, which repeats the same dice rolls in every frame and solves
 * the motion in closed form through Flight. WorldBounds takes Flight at the longest life, so the
 * box and the motion must change together.
 */
#include "engine/animation/particle_emitter.h"

#include <cmath>

#include "engine/animation/curve_codec.h"
#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kMostParticles = 500;
/// Keeps the numbers of a burst apart from those of the steady stream.
constexpr std::int64_t kFirstOfBurst = 1 << 30;

/// Makes no two emitters of a run look alike.
struct EmitterCount {
    std::uint64_t activated = 0;
};

/// The same random numbers, from 0 to 1, for the same particle in every frame (SplitMix64).
struct Dice {
    float Roll() {
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        // The top 24 bits fit a float exactly, so the result stays below 1 and can index a list.
        return static_cast<float>(z >> 40) / (1 << 24);
    }

    std::uint64_t state;
};

/// How far a thing has come after `age` seconds of drag, for each unit of first speed and of steady acceleration.
struct Flight {
    // Under drag, speed falls as exp(-drag * age). Drag 1 and age 1 give 0.63 and 0.37, against 1
    // and 0.5 without drag.
    Flight(float age, float drag) : bySpeed(age), byAcceleration(age * age / 2) {
        // A drag of 0 would divide by zero, and a tiny one would lose precision in the
        // subtraction.
        if (drag < 0.01f) return;
        bySpeed = -std::expm1(-drag * age) / drag;
        byAcceleration = (age - bySpeed) / drag;
    }

    float bySpeed, byAcceleration;
};

}  // namespace

template <>
struct Codec<ParticleEmitter::Spread> {
    static void Read(const DataNode& node, ParticleEmitter::Spread& spread, const DataScope& scope) {
        // A single number serves as both ends, so 3 reads as [3, 3].
        Vec2 ends(node.IsList() ? 0 : node.Float());
        if (node.IsList()) Codec<Vec2>::Read(node, ends, scope);
        if (ends.x > ends.y) node.Fail("expected [least, most]");
        spread = {ends.x, ends.y};
    }
    static DataNode Write(const ParticleEmitter::Spread& spread, const DataScope& scope) {
        return Codec<Vec2>::Write({spread.least, spread.most}, scope);
    }
};

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    fields.Include<Renderer>();
    fields.Add("sprite", &ParticleEmitter::sprite).Required();
    fields.Add("burst", &ParticleEmitter::burst).Range(0, kMostParticles);
    fields.Add("rate", &ParticleEmitter::rate).Range(0, kMostParticles);
    fields.Add("duration", &ParticleEmitter::duration);
    fields.Add("delay", &ParticleEmitter::delay).Range(0);
    fields.Add("area", &ParticleEmitter::area);
    fields.Add("direction", &ParticleEmitter::direction);
    fields.Add("arc", &ParticleEmitter::arc).Range(0, 360);
    fields.Add("life", &ParticleEmitter::life);
    fields.Add("speed", &ParticleEmitter::speed);
    fields.Add("size", &ParticleEmitter::size);
    fields.Add("spin", &ParticleEmitter::spin);
    fields.Add("gravity", &ParticleEmitter::gravity);
    fields.Add("drag", &ParticleEmitter::drag).Range(0);
    fields.Add("pointsAhead", &ParticleEmitter::pointsAhead);
    fields.Add("colors", &ParticleEmitter::colors);
    fields.Add("growth", &ParticleEmitter::growth);
    fields.Add("fade", &ParticleEmitter::fade);
    fields.Add("destroyWhenDone", &ParticleEmitter::destroyWhenDone);
    // DrawParticle divides by the life; Draw and Warm divide by the largest size.
    fields.Check([](const ParticleEmitter& emitter) {
        return emitter.life.least > 0 && emitter.LargestSize() > 0 ? "" : "'life' and 'size' must be above 0";
    });
}

void ParticleEmitter::SetArea(Vec2 newArea) {
    area = newArea;
    BoundsChanged();
}

void ParticleEmitter::OnActivate() {
    Renderer::OnActivate();
    startTime = The<Clock>().Time() + delay;
    // The count fills the upper 32 bits and leaves the lower ones to particle numbers, so emitters
    // do not share dice.
    seed = ++The<EmitterCount>().activated << 32;
    if (!destroyWhenDone || The<Scene>().IsEditing()) return;

    float longest = 0;
    for (const auto* emitter : Object().GetComponentsInChildren<ParticleEmitter>()) {
        longest = std::max(longest, emitter->Lifetime());
    }
    Object().DestroyAfter(longest);
}

// The last particle born may live for life.most. Delay 0.5, duration 2 and life 1 give 3.5;
// without a rate the duration does not count.
float ParticleEmitter::Lifetime() const {
    return delay + (rate > 0 ? duration.value_or(INFINITY) : 0) + life.most;
}

float ParticleEmitter::LargestSize() const {
    return size.most * std::ranges::max(growth.keys, {}, &Curve<float>::Key::value).value;
}

Rect ParticleEmitter::WorldBounds() {
    const Flight flight(life.most, drag);
    // A negative speed throws backwards, so the faster of both ways counts. Speed 2, life 1 and
    // size 0.5 without drag reach 2.5.
    const float reach = std::max(speed.most, -speed.least) * flight.bySpeed + LargestSize();
    const Rect thrown = Rect::Around(Vec2(0), glm::abs(area) + 2 * reach);
    const Vec2 fall(0, -gravity * flight.byAcceleration);
    return ToWorld(thrown.Including(thrown.min + fall).Including(thrown.max + fall));
}

void ParticleEmitter::Warm(const WorldView& view) {
    if (sprite) WarmPicture(*sprite->GetTexture(), sprite->PixelSize().x / LargestSize(), view);
}

void ParticleEmitter::Draw(DrawList& list, const WorldView& view) {
    const double time = The<Clock>().Time() - startTime;
    if (!sprite || time < 0 || time > Lifetime()) return;
    const Brush brush = LocalBrush(view, PictureOf(*sprite->GetTexture(), sprite->PixelSize().x / LargestSize(), view));

    for (int i = 0; i < burst; ++i) DrawParticle(list, brush, kFirstOfBurst + i, static_cast<float>(time));
    if (rate == 0) return;
    // An endless stream has always been running, so scenery does not start out bare.
    const double firstBirth = duration ? std::max(time - life.most, 0.0) : time - life.most;
    const double lastBirth = duration ? std::min<double>(time, *duration) : time;
    // Number i is born at i / rate. At rate 10, time 2.55 and life 1 this runs from 16 to 25; an
    // endless stream at time 0 starts at -10.
    for (auto i = static_cast<std::int64_t>(std::ceil(firstBirth * rate)); static_cast<double>(i) <= lastBirth * rate;
         ++i) {
        DrawParticle(list, brush, i, static_cast<float>(time - static_cast<double>(i) / rate));
    }
}

void ParticleEmitter::DrawParticle(DrawList& list, const Brush& brush, std::int64_t number, float age) const {
    // The order of the rolls decides which number each property gets, so a roll added in between
    // changes all that follow.
    Dice dice{seed + static_cast<std::uint64_t>(number)};
    const float spent = age / life.At(dice.Roll());
    // Draw goes by the longest life, so particles with a shorter one drop out here.
    if (spent >= 1) return;

    // The braces fix the order of the two rolls; call arguments would leave it open.
    const Vec2 origin = (Vec2{dice.Roll(), dice.Roll()} - 0.5f) * area;
    // Each of a burst has a slice of the arc to itself, so that they do not clump.
    const float side = number < kFirstOfBurst
                           ? dice.Roll()
                           : (static_cast<float>(number - kFirstOfBurst) + dice.Roll()) / static_cast<float>(burst);
    // Direction 90 and arc 60 give headings from 60 to 120.
    const float heading = direction + (side - 0.5f) * arc;
    const Vec2 velocity = Rotated({speed.At(dice.Roll()), 0}, heading);
    const Vec2 pull(0, -gravity);
    const Flight flight(age, drag);

    float angle = 0;
    if (pointsAhead) {
        // This is the derivative of the position below; 1 - drag * bySpeed is the share of the
        // first speed that is left.
        const Vec2 ahead = velocity * (1 - drag * flight.bySpeed) + pull * flight.bySpeed;
        angle = Degrees(std::atan2(ahead.x, -ahead.y));
    } else if (spin.least != 0 || spin.most != 0) {
        angle = 360 * dice.Roll();
        angle += spin.At(dice.Roll()) * age;
    }
    // Dividing by the sprite's own width makes `size` the width of the particle.
    const float scale = size.At(dice.Roll()) * growth.At(spent, Ease::OutQuad) / sprite->Size().x;
    const Vec2 position = origin + velocity * flight.bySpeed + pull * flight.byAcceleration;
    const Color color =
        colors.empty() ? Color() : colors[static_cast<std::size_t>(dice.Roll() * static_cast<float>(colors.size()))];

    Brush own = brush;
    own.toScreen = brush.toScreen * Affine::From({position, 0}, Rotation::AboutZ(angle), Vec3(scale));
    // The default fade holds until 0.6 of the life and is at half by 0.8.
    own.tint = brush.tint * color.WithAlpha(color.a * fade.At(spent));
    list.AddQuad(own, sprite->Bounds());
}

}  // namespace engine
