/*
 * Drives a slime by joystick, keys and events and checks the forces, jumps, looks and damage that
 * follow. A test starts the slime in a mode, sends input, runs frames and reads the named body
 * parts back. Queued keys need a frame to take effect, while a jump event acts at once. The slime
 * may be destroyed on the way, so the last checks on its death look at the scene instead.
 */
#include "engine/input/input_state.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/constant_force_2d.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_camera.h"
#include "engine/render/scene_light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/character/slime_test.h"
#include "game/world/controls/control_events.h"
#include "gelbrane/gelbrane.h"

using namespace engine;
using enum CharacterController::CharacterState;

namespace {

class CharacterControllerTest : public SlimeTest {
protected:
    static Vec2 Drive() { return ComponentOf<ConstantForce2D>("oPart 6").force; }
    static RigidBody2D& Top() { return ComponentOf<RigidBody2D>("oPart 6"); }
    static int CountRoots(std::string_view name) {
        return static_cast<int>(std::ranges::count(The<Scene>().Roots(), name, &SceneObject::name));
    }
    // Reads the velocity right before and after the event with no frame in between, so gravity
    // cannot pass for a jump.
    bool Jumps() {
        const Vec2 before = Top().Velocity();
        ControlEvents::JumpButtonPressedEvent().Invoke();
        return Top().Velocity() != before;
    }
};

// Steering scales the first trackForce value: 0.5 * 2 = 1. On the ground, pushing up adds 1 * 5 to
// the pull of -3, which makes 2. The left key stays down throughout and gives -2 once the joystick
// is let go.
TEST_F(CharacterControllerTest, TheJoystickOverridesTheKeyboardWhileItIsHeld) {
    Start(Normal, {0, 1}, "characterModes: [{trackForce: [2, -3], platformCrawlingForce: 5, groundCheckRadius: 1.4}]");
    EXPECT_EQ(Drive(), Vec2(0, -3));

    The<InputState>().QueueKey(Key::Left, true);
    Steer({0.5f, 1});
    RunFrames();
    EXPECT_EQ(Drive(), Vec2(1, 2));

    slime->Object().SetPosition(Vec2(0, 20));
    RunFrames();
    EXPECT_EQ(Drive(), Vec2(1, -3)) << "no crawling in the air";

    ControlEvents::JoystickPointerUpEvent().Invoke();
    RunFrames();
    EXPECT_EQ(Drive(), Vec2(-2, -3));
}

TEST_F(CharacterControllerTest, JumpsNeedGroundAndSpendTheCooldownEvenWithoutContact) {
    Start(Normal, {0, 30});
    EXPECT_FALSE(Jumps());

    NewCourse();
    Start(Normal, {0, 1}, "characterModes: [{groundCheckRadius: 9, jumpForce: 0.1, groundAttractionForce: 0}]");
    EXPECT_TRUE(Jumps()) << "a hit steers the jump even while the pull is off";
    RunSeconds(0.2);
    EXPECT_FALSE(Jumps());
    RunSeconds(0.2);

    // Three units up, the ground is still within the check radius of 9, but the slime does not
    // touch it. The refused press starts the cooldown again, so the next one fails even back on
    // the ground, until 0.35 seconds have passed.
    const Vec2 ground = Position();
    slime->Object().SetPosition(ground + Vec2(0, 3));
    RunFrames();
    EXPECT_FALSE(Jumps());
    slime->Object().SetPosition(ground);
    RunFrames();
    EXPECT_FALSE(Jumps());
    RunSeconds(0.35);
    EXPECT_TRUE(Jumps());
}

TEST_F(CharacterControllerTest, SpaceJumpsUpAtTheFootOfAWall) {
    Block({3, -1}, {6, 20});
    for (Mode mode : {Normal, Slippery}) {
        Start(mode);
        Steer({1, 0});
        for (int i = 0; i < 3; ++i) {
            RunSeconds(1.1);
            The<InputState>().QueueKey(Key::Space, true);
            // Released before a frame has run, so the press must count although the key is already
            // up again.
            The<InputState>().QueueKey(Key::Space, false);
            EXPECT_TRUE(RunUntil([&] { return Position().y > 2.5f; }, 0.6));
        }
        slime->Object().DestroyNow();
    }
}

TEST_F(CharacterControllerTest, AModeBringsItsSpringsSurfaceAndPicture) {
    // Two rows are given for Sticky and the later one wins, with a strength of 7. Slippery has no
    // row, so asking for it leaves the state and the pictures as they were.
    Start(Normal, {0, 1},
          "characterModes: [{}, {CharacterState: Sticky, springStrength: 9}, "
          "{CharacterState: Sticky, springStrength: 7, physicsMaterial2D: {friction: 2}}]");
    SetMode(Sticky, "Magma");
    SetMode(Slippery);  // it has no row
    RunFrames(2);

    EXPECT_EQ(slime->CurrentCharacterState(), Sticky);
    EXPECT_EQ(slime->SoftBody().springStrength, 7);
    EXPECT_EQ(ComponentOf<Collider2D>("oPart 6").SharedMaterial()->friction, 2);
    EXPECT_EQ(slime->Object().GetComponent<MeshRenderer>()->material->mainTexture->Path(), "Art/Skins/Magma/Sticky");
    EXPECT_EQ(ComponentOf<SpriteRenderer>("Open").GetSprite()->Path(), "Art/Skins/Magma/Eye");
    EXPECT_EQ(ComponentOf<SpriteRenderer>("Closed").GetSprite()->Path(), "Art/Skins/Magma/ClosedEye");
    EXPECT_FLOAT_EQ(ComponentOf<SceneLight2D>("Glow").intensity, 1.4f);
}

TEST_F(CharacterControllerTest, EachSegmentOnAHazardIsHurtInEveryStep) {
    const std::pair<std::string, float> hazards[] = {{"", 0.1f}, {"DamageController: {_damageAmount: 0.25}", 0.25f}};
    for (const auto& [component, amount] : hazards) {
        NewCourse();
        SceneObject& hazard = Platform({0, 5}, {8, 1}, component);
        Start(Normal, {0, 6.5f});
        std::vector<float> hits;
        slime->OnTakeDamage.AddListener([&](float taken) { hits.push_back(taken); });

        // Tagged once the slime has been started, so the hits counted come from the frame below:
        // three segments with one hit from each.
        hazard.tag = "Damage";
        RunFrames();
        EXPECT_EQ(hits, std::vector(3, amount));
        EXPECT_NEAR(slime->CurrentHealth(), 100 - 3 * amount, 1e-3);
        RunSeconds(0.3);
        EXPECT_EQ(CountRoots("HitEffect"), 2);

        hazard.tag = "Untagged";
        // A negative amount heals, and the health stops at 100.
        slime->TakeDamage(Position(), -500);
        EXPECT_EQ(slime->CurrentHealth(), 100);
    }
}

TEST_F(CharacterControllerTest, DiesOnceAndLeavesNothingBehind) {
    SceneObject& lava = Platform({0, 5}, {8, 1}, "DamageController: {_damageAmount: 50}");
    Start(Normal, {0, 6.5f});
    std::string heard;
    slime->OnTakeDamage.AddListener([&](float) { heard += "hurt "; });
    slime->OnDeath.AddListener([&] { heard += "died " + std::to_string(CountRoots("DeathEffect")); });

    lava.tag = "Damage";
    RunFrames();
    // Two hits of 50 use up the health of 100, so a third segment's hit is not reported. The death
    // effect is already in the scene when OnDeath is raised.
    EXPECT_EQ(heard, "hurt hurt died 1");
    EXPECT_FALSE(slime);

    ControlEvents::JumpButtonPressedEvent().Invoke();
    Steer({1, 0});
    // Input after the death must do nothing, and the effects get time to end before the roots are
    // counted.
    RunSeconds(3);
    EXPECT_EQ(The<Scene>().Roots().size(), 2);
}

TEST_F(CharacterControllerTest, PupilsFollowTheSteeringOrTheMouse) {
    Spawn("{at: [0, 0, -10], SceneCamera: {nearClipPlane: 10}}");
    const std::string eye = "children: [{name: Pupil}], EyeFollow: {eyeball: self, pupil: Pupil, orbitRadius: 2, ";
    const SceneObject& steered = Spawn("{" + eye + "smoothSpeed: 6, followType: Joystick}}").Child(0);
    const SceneObject& watching = Spawn("{" + eye + "smoothSpeed: 600}}").Child(0);
    RunFrames();

    Steer({0, -1});
    The<InputState>().QueuePointer({.position = {1000, 360}});
    RunFrames();
    // A speed of 6 covers a tenth of the way in a step of 1/60 second: 0.1 * -2 = -0.2.
    EXPECT_NEAR(steered.Position().y, -0.2, 1e-4);
    // At 40 pixels to a unit the mouse is (1000 - 640) / 40 = 9 units away, so the pupil stops at
    // the orbit radius of 2. At 600 it is 1 unit to the left, within the radius, and the pupil
    // goes right there.
    EXPECT_NEAR(watching.Position().x, 2, 1e-3);

    The<InputState>().QueuePointer({.position = {600, 360}});
    RunFrames();
    EXPECT_NEAR(watching.Position().x, -1, 1e-3);
}

}  // namespace
