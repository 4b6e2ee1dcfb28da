/*
 * Counts steps and, on every twentieth, creates one randomly chosen template at a random sideways
 * distance from its object, as its child, with a limited life.
 */
#include "gelbrane/rain_balls.h"

#include "engine/assets/fields.h"
#include "engine/core/random_source.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

constexpr int kStepsBetweenDrops = 20;
constexpr float kBallShare = 0.75f;
constexpr float kSpread = 11;
constexpr float kLifeSeconds = 7;

}  // namespace

void RainBalls::Describe(Fields<RainBalls>& fields) {
    fields.Add("ball", &RainBalls::ball).Required();
    fields.Add("squishrock", &RainBalls::squishrock).Required();
}

void RainBalls::OnStep() {
    if (++frameCount < kStepsBetweenDrops) return;
    frameCount = 0;

    auto& random = The<RandomSource>();
    // Values above 0.75 pick the squishrock, so 0.8 does and 0.5 gives a ball.
    const ObjectTemplate& drop = random.Value() > kBallShare ? *squishrock : *ball;
    const float side = random.Value() > 0.5f ? -1 : 1;
    // Side -1 with a value of 0.5 shifts by -5.5.
    const Vec3 shift(side * kSpread * random.Value(), 0, 0);
    drop.Instantiate(Object().Position() + shift, {}, &Object()).DestroyAfter(kLifeSeconds);
}
