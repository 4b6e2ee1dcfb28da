/*
 * Runs particle emitters before a camera and judges them by the vertices the last frame left in
 * the draw list. The tests spawn emitters from data, let time pass, then count the drawn particles
 * or compare their places with the equations of motion. A frame has to run before the list is
 * read.
 */
#include "engine/core/random_source.h"
#include "engine/render/draw_list.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class ParticleEmitterTest : public EngineTest {
protected:
    static constexpr float kPixelsPerUnit = 40;

    ParticleEmitterTest() { Spawn("{at: [0, 0, -10], SceneCamera: {}}"); }

    /// The middle of each particle that the last frame drew, in the world.
    static std::vector<Vec2> Drawn() {
        std::vector<Vec2> centres;
        const DrawList& list = The<DrawList>();
        for (const DrawList::Run& run : list.Runs()) {
            const auto vertices = list.Vertices(run);
            // Four vertices make one particle, and their mean is its middle. The pixel (680, 360)
            // gives (1, 0).
            for (std::size_t i = 0; i < vertices.size(); i += 4) {
                Vec2 sum(0);
                for (const Vertex& corner : vertices.subspan(i, 4)) sum += corner.position;
                centres.push_back((sum / 4.0f - Vec2(640, 360)) / kPixelsPerUnit);
            }
        }
        return centres;
    }
};

TEST_F(ParticleEmitterTest, ABurstFliesFallsAndTakesItsObjectAlongWithoutTheGamesRandomNumbers) {
    const Ref<SceneObject> effect = &Spawn(R"(
ParticleEmitter: {sprite: Art/Effects/Dot, burst: 20, life: 1, speed: 4, gravity: 8, destroyWhenDone: true}
children: [{ParticleEmitter: {sprite: Art/Effects/Dot, burst: 1, delay: 1, life: 0.5}}]
)");
    RunSeconds(0.5);
    ASSERT_EQ(Drawn().size(), 20u);
    Vec2 mean(0);
    for (const Vec2& centre : Drawn()) {
        // After 0.5 s at speed 4 a particle is 2 from its start, and gravity has pulled the whole
        // ring down by 8 * 0.5² / 2 = 1.
        EXPECT_NEAR(glm::distance(centre, Vec2(0, -1)), 2, 0.01);
        mean += centre / 20.0f;
    }
    EXPECT_LT(glm::distance(mean, Vec2(0, -1)), 1) << "they scatter";

    RunSeconds(0.75);
    // At 1.25 s the burst of 20 is over, while the child's particle, born at 1 s, lives until 1.5
    // s.
    EXPECT_EQ(Drawn().size(), 1u);
    RunSeconds(0.3);
    EXPECT_FALSE(effect);
    // The first value still matches a fresh source with the same seed, so the scattering drew
    // nothing from the game's source.
    EXPECT_EQ(The<RandomSource>().Value(), RandomSource(config.seed).Value());
}

TEST_F(ParticleEmitterTest, AnEndlessStreamIsFullAtOnceAndATimedOneRunsDry) {
    SceneObject& endless = Spawn("ParticleEmitter: {sprite: Art/Effects/Dot, rate: 10, life: 2}");
    RunFrames();
    EXPECT_EQ(Drawn().size(), 20u);
    endless.DestroyNow();

    Spawn("ParticleEmitter: {sprite: Art/Effects/Dot, rate: 10, life: 2, duration: 1}");
    RunSeconds(0.45);
    // With a duration the stream starts empty: births at 0, 0.1, 0.2, 0.3 and 0.4 s make 5.
    EXPECT_EQ(Drawn().size(), 5u);
    RunSeconds(3);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ParticleEmitterTest, ParticlesFallIntoViewFromAnEmitterOutsideIt) {
    Spawn("{at: [0, 20], ParticleEmitter: {sprite: Art/Effects/Dot, burst: 1, life: 2, gravity: 40, drag: 1}}");
    RunSeconds(1);
    ASSERT_EQ(Drawn().size(), 1u);
    // With drag 1 the fall after t seconds is 40 * (t - 1 + e^-t), about 14.7 at one second. That
    // brings the particle from y = 20 to about 5.3, inside the view's half height of 360 / 40 = 9.
    EXPECT_NEAR(Drawn()[0].y, 20 - 40 * std::exp(-1), 0.01);
}

}  // namespace
