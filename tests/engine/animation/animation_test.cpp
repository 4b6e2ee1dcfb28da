/*
 * Plays clips and animators on objects spawned from inline YAML, lets a set time pass, then checks
 * poses, colours and logged errors. Moves and turns add to the authored pose and scales multiply
 * it, so the expected numbers combine both.
 */
#include "engine/animation/animator.h"
#include "engine/assets/resource_store.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AnimationTest : public EngineTest {
protected:
    static float Height(std::string_view name) { return ObjectNamed(name).LocalPosition().y; }
};

TEST_F(AnimationTest, AClipChangesTheAuthoredStateAndTheNextGivesItBack) {
    WriteAsset("Pop", R"(
type: AnimationClip
ease: Linear
tracks:
  Body: {move: {0: [0, 0], 1: [0, 2]}, turn: {0: 0, 1: 720}, scale: {0: 1, 1: 3}, color: ff0000, alpha: {0: 1, 1: 0}}
  Body/Spark: {active: {0: false, 0.75: true}}
)");
    auto& player = *Spawn(R"(
ClipPlayer: {play: Pop, clips: {Pop: Pop, Rest: {}}}
children:
  - {name: Body, at: [0, 5], rotation: 10, scale: 2, SpriteRenderer: {color: 00ff00}, children: [{name: Spark}]}
)")
                        .GetComponent<ClipPlayer>();
    const SceneObject& body = ObjectNamed("Body");
    const Color& color = body.GetComponent<SpriteRenderer>()->color;

    RunSeconds(0.25);
    // A quarter of the way through: 5 + 0.25 * 2 = 5.5, 10 + 0.25 * 720 = 190 degrees, and 2 * (1
    // + 0.25 * 2) = 3. The colour has no times and applies at once.
    EXPECT_NEAR(Height("Body"), 5.5, 1e-3);
    EXPECT_NEAR(body.LocalRotation().Euler().z, 190, 0.01);
    EXPECT_NEAR(body.LocalScale().x, 3, 1e-3);
    EXPECT_EQ(color.Hex(), "FF0000");
    EXPECT_NEAR(color.a, 0.75, 1e-3);
    EXPECT_FALSE(ObjectNamed("Spark").IsActiveSelf());

    // One track loses its target here, and the others must still reach their end and stay there: 5
    // + 2 = 7.
    ObjectNamed("Spark").Destroy();
    RunSeconds(2);
    EXPECT_EQ(Height("Body"), 7);

    // Rest has no tracks, so what Pop changed goes back to the authored values.
    player.Play("Rest");
    RunFrames();
    EXPECT_EQ(Height("Body"), 5);
    EXPECT_EQ(color, (Color{0, 1, 0, 1}));

    player.Play("Missing");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no clip 'Missing'")));
}

TEST_F(AnimationTest, ALoopRestsOutOfViewAndComesBackInTime) {
    SceneObject& camera = Spawn("{at: [0, 0, -10], SceneCamera: {}}");
    SceneObject& coin = Spawn(R"(
at: [100, 0]
ClipPlayer: {play: Bob, clips: {Bob: {loop: true, ease: Linear, tracks: {Body: {move: {0: [0, 0], 1: [0, 1]}}}}}}
children: [{name: Body}]
)");
    RunSeconds(1.25);
    // The camera at x = 0 does not see the coin at 100, so the pose is left alone although 1.25 s
    // have passed.
    EXPECT_EQ(Height("Body"), 0);

    camera.SetPosition(Vec2(90, 0));
    RunSeconds(0.25);
    // The time out of view counted: 1.25 + 0.25 = 1.5, half way through the second round.
    EXPECT_NEAR(Height("Body"), 0.5, 1e-3);

    coin.SetActive(false);
    RunSeconds(0.1);
    coin.SetActive(true);
    RunSeconds(0.25);
    // The 0.1 s spent inactive does not count: 1.5 + 0.25 = 1.75 gives 0.75, where 1.85 would give
    // 0.85.
    EXPECT_NEAR(Height("Body"), 0.75, 1e-3);
}

TEST_F(AnimationTest, AnAnimatorFollowsItsParametersAndLetsAOneOffFinish) {
    auto& animator = *Spawn(R"(
Animator:
  blend: 0.2
  clips:
    Idle: {}
    Walk: {loop: true, length: 1, tracks: {Body: {move: [0, 1]}}}
    Hurt: {length: 0.5, tracks: {Body: {move: [0, -1]}}}
  transitions: [{to: Hurt, trigger: Hit}, {to: Walk, when: IsWalking}, {to: Idle}]
children: [{name: Body}]
)")
                          .GetComponent<Animator>();
    EXPECT_EQ(animator.CurrentClip(), "Idle");
    RunFrames(2);

    animator.SetBool("IsWalking", true);
    RunSeconds(0.1);
    // A linear blend would be at 0.5 here; 0.75 fits one that eases out.
    EXPECT_NEAR(Height("Body"), 0.75, 1e-3) << "half way through the blend";

    animator.SetTrigger("Hit");
    animator.SetBool("IsWalking", false);
    // The transition to Idle has no condition, yet Hurt still holds after 0.4 s because its 0.5 s
    // are not over. By 0.8 s both Hurt and the 0.2 s blend are done.
    RunSeconds(0.4);
    EXPECT_EQ(Height("Body"), -1);
    RunSeconds(0.4);
    EXPECT_EQ(animator.CurrentClip(), "Idle");
    EXPECT_EQ(Height("Body"), 0);
}

TEST_F(AnimationTest, FaultyClipsAreRefusedWhenLoaded) {
    const std::pair<std::string, std::string> cases[] = {
        {"ClipPlayer: {clips: {A: {tracks: {Arm: {turn: 1}}}}}", "missing child 'Arm'"},
        {"ClipPlayer: {clips: {A: {tracks: {self: {alpha: 1}}}}}", "shows nothing"},
        {"ClipPlayer: {clips: {A: {tracks: {self: {wobble: 1}}}}}", "cannot change 'wobble'"},
        {"ClipPlayer: {clips: {A: {tracks: {self: {turn: {1: 0, 0.5: 9}}}}}}", "order of their times"},
        {"ClipPlayer: {clips: {A: {tracks: {self: {turn: {soon: 0}}}}}}", "expected a time"},
        {"ClipPlayer: {play: B, clips: {A: {}}}", "no clip 'B'"},
        {"Animator: {clips: {A: {}}, transitions: [{to: B}]}", "unknown clip 'B'"},
    };
    for (const auto& [yaml, error] : cases) {
        WriteAsset("Faulty", yaml);
        EXPECT_FALSE(The<ResourceStore>().Load("Faulty"));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Faulty.yaml:1"), HasSubstr(error))));
    }
}

}  // namespace
