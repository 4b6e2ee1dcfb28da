/*
 * Plays the level pieces as a player would, with short scripts of key presses, waits and
 * conditions, and checks what they do to the slime. The first test crosses a level that holds the
 * pieces together; the others place one piece near the slime and try it in the modes that matter.
 * A key stays down until a script lifts it, so one Run carries on into the next, and a mode is set
 * after the piece has been placed.
 */
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/pieces/coin_trigger.h"
#include "kit_test.h"

using namespace engine;

namespace {

const std::string kJump = "key down jump\nkey up jump\n";

TEST_F(KitTest, ALevelOfEveryPieceCanBePlayedThrough) {
    Play("Levels/EveryPiece");
    int coins = 0;
    CoinTrigger::OnCoinCollected().AddListener([&coins] { ++coins; });
    // Leaves the right key down, so the slime runs on after the jump.
    const auto jumpAt = [this](float x) { Run(fmt::format("key down right\nuntil x > {}\n{}", x, kJump)); };
    const auto stopAt = [this](float x) {
        // The condition on `grounded` lets a slime that is still in the air land, and the wait
        // lets it roll to a stop before the next step.
        Run(fmt::format("key down right\nuntil x > {}\nkey up right\nuntil grounded == true\nwait 0.4", x));
    };

    jumpAt(6);
    stopAt(30.8f);
    EXPECT_EQ(coins, 2);
    EXPECT_FALSE(Exists("Key"));

    Run(kJump + "wait 0.2");  // over the crate, which now holds the gate open
    stopAt(53.8f);
    // No key is held here, so the lift alone has to carry the slime past x = 60.
    Run("until x > 60\nwait 1.2");  // on the lift that the lever started
    stopAt(84);
    // A block that has appeared for its mode stays solid, so going through the three modes brings
    // out the blocks of each and still ends in Normal.
    for (const Mode mode : {Mode::Sticky, Mode::Slippery, Mode::Normal}) {
        SetMode(mode);
        Wait(0.2);
    }
    stopAt(112);
    EXPECT_TRUE(ComponentOf<SecretTrigger>("Secret").IsCompleted());
    // The course up to here can be done unhurt; only the stretch below needs healing.
    EXPECT_EQ(Health(), 100);

    // It hops past the enemies and the spawners without looking, so it is healed as it goes.
    const LoadedLevel& level = *ComponentOf<LevelsManager>("Stage").CurrentLevel();
    // The limit of 200 hops turns a slime that is stuck into a failed check instead of an endless
    // loop.
    for (int hop = 0; hop < 200 && !level.Finished; ++hop) {
        Run("key down right\n" + kJump + "wait 0.1");
        // Negative damage heals.
        ComponentOf<CharacterController>("Slime").TakeDamage({0, 0}, -100);
    }
    EXPECT_TRUE(level.Finished);
}

TEST_F(KitTest, HazardsHurtEveryModeButLeaveTimeToGetAway) {
    const struct {
        const char* piece;
        float leastLeft;
    } cases[] = {
        {"{use: Pieces/Spikes, at: [4, 0]}", 55},
        {"{use: Enemies/Beetle, at: [6, 0.9]}", 55},
        {"{use: Enemies/Imp, at: [6, 0.9], rotation: [0, 180, 0], facingRight: false}", 25},
        {"{use: Pieces/Boulder, at: [4, 0.7]}", 25},
        {"{use: Pieces/Bomb, at: [2.2, 0.5], _lifeTime: 0.3}", 25},
    };
    for (const auto& [piece, leastLeft] : cases) {
        for (const Mode mode : {Mode::Normal, Mode::Sticky, Mode::Slippery}) {
            SCOPED_TRACE(fmt::format("{} in mode {}", piece, static_cast<int>(mode)));
            PlayAmong(piece);
            SetMode(mode);
            // The quarter of a second between the first harm and the turn stands for the player's
            // reaction, so harm that goes on during contact is counted too.
            Run("key down right\nuntil health < 100\nwait 0.25\nkey up right\nkey down left");
            SetMode(Mode::Normal);
            Wait(1.5);
            // The floor shows that the piece can be survived, and the limit of 95 that it costs
            // something worth noticing. Spikes may take less than 45 of the 100.
            EXPECT_THAT(Health(), testing::AllOf(testing::Gt(leastLeft), testing::Lt(95)));
        }
    }
}

TEST_F(KitTest, LavaAClosingGateAndAFallOutOfBoundsKillEveryMode) {
    const std::pair<const char*, Vec2> cases[] = {
        {"{use: Pieces/Lava, at: [40, 0]}", {40, 2}},
        {"{use: Pieces/Gate, at: [0.5, 6.6], _targetPosition: [0.5, 2], _startLooping: true}", {0, 1.1f}},
        {"{use: Pieces/Bounds, size: [100, 4]}", {40, 1}},
    };
    for (const auto& [piece, spawn] : cases) {
        for (const Mode mode : {Mode::Normal, Mode::Sticky, Mode::Slippery}) {
            PlayAmong(piece, spawn);
            SetMode(mode);
            // No key is pressed: the slime starts where the piece will get it, and four seconds
            // must be enough.
            Wait(4);
            EXPECT_EQ(Health(), 0) << piece << " in mode " << static_cast<int>(mode);
        }
    }
}

TEST_F(KitTest, NoSlimeClimbsOutOfBounds) {
    PlayAmong("{use: Pieces/Bounds, size: [8, 20]}");
    SetMode(Mode::Sticky);
    Run("key down right\nkey down up\nwait 4");
    // A width of 8 puts the edge at x = 4. Holding up as well shows that a Sticky slime finds
    // nothing there to climb.
    EXPECT_LT(PositionOf("Slime").x, 4);
    EXPECT_LT(PositionOf("Slime").y, 2.5f);
}

TEST_F(KitTest, OnlyAStickySlimeDragsACrateAndItCannotFlyOnIt) {
    for (const Mode mode : {Mode::Normal, Mode::Sticky, Mode::Slippery}) {
        PlayAmong("{use: Pieces/Crate, at: [2, 0.9]}");
        SetMode(mode);
        Run("wait 0.5\nkey down left\nuntil x < -8\nkey up left\nwait 0.5");
        // A dragged crate stays about 1.9 to the right of the slime's centre; one left alone is
        // still at 2, where it was placed.
        const float rest = mode == Mode::Sticky ? PositionOf("Slime").x + 1.9f : 2;
        EXPECT_NEAR(PositionOf("Crate").x, rest, 0.3f) << static_cast<int>(mode);
    }
    // Now the slime sits on top of the crate it clings to. Steering up must not lift the pair, so
    // the crate stays near its resting height of 0.9.
    PlayAmong("{use: Pieces/Crate, at: [0, 0.9]}", {0, 3});
    SetMode(Mode::Sticky);
    Run("wait 1\nkey down up\nwait 4");
    EXPECT_LT(PositionOf("Crate").y, 1);
}

TEST_F(KitTest, AStickyObjectsReachTurnsWithIt) {
    // The reach is 0.5 wide and 6 long. Upright at x = 3 it misses the slime near x = 0, but on
    // its side it extends 3 units each way and gets there. A gravity scale of 0 is the sign that
    // it has caught hold.
    for (const int angle : {0, 90}) {
        PlayAmong(
            fmt::format("{{name: Rod, at: [3, 1], rotation: {}, RigidBody2D: {{kinematic: true}}, StickyObject: "
                        "{{_attractionLayer: [Player], _castSize: [0.5, 6], _rigidbody2D: self}}}}",
                        angle));
        SetMode(Mode::Sticky);
        Wait(0.2);
        EXPECT_EQ(ComponentOf<RigidBody2D>("Rod").GravityScale(), angle == 90 ? 0 : 1);
    }
}

TEST_F(KitTest, AModeBlockAppearsInItsModeAndStays) {
    PlayAmong("{use: Pieces/StickyBlock, at: [9, 5]}");
    // The order matters: Slippery shows the block still absent, and Normal comes last to show that
    // leaving Sticky does not take it away.
    const std::pair<Mode, bool> steps[] = {{Mode::Slippery, false}, {Mode::Sticky, true}, {Mode::Normal, true}};
    for (const auto& [mode, solid] : steps) {
        SetMode(mode);
        Wait(0.1);
        EXPECT_EQ(ObjectNamed("Solid").IsActiveSelf(), solid);
    }
}

TEST_F(KitTest, ACrumblingPlatformDropsTheSlimeComesBackAndCrumblesAgain) {
    PlayAmong("{use: Pieces/Crumbling, at: [0, 2.8], _disappearTime: 1, _fadeDuration: 0.5, _reappearTime: 2}",
              {0, 4.1f});
    const auto& solid = ComponentOf<Collider2D>("Crumbling");
    const Color& color = ComponentOf<SpriteRenderer>("Crumbling").color;
    // The checks fall at 0.9, 3.3 and 4.5 seconds: just before the platform goes at 1, while it is
    // gone and the slime lies on the floor, and after it is back.
    Wait(0.9);
    EXPECT_GT(PositionOf("Slime").y, 3.8f);
    Wait(2.4);
    EXPECT_LT(PositionOf("Slime").y, 1.2f);
    EXPECT_EQ(color.a, 0);
    Wait(1.2);
    EXPECT_TRUE(solid.IsEnabled());
    EXPECT_EQ(color.a, 1);
    // The slime is on the floor below now, so touching the platform from there has to start the
    // crumbling again.
    Run(kJump + "wait 1.5");
    EXPECT_FALSE(solid.IsEnabled());
}

TEST_F(KitTest, APlatformThatAppearsInsideTheSlimeWaitsUntilItHasLeft) {
    const std::pair<const char*, const char*> cases[] = {{"{use: Pieces/NormalBlock, at: [0, 1]}", "Solid"},
                                                         {"{use: Pieces/Crumbling, at: [0, 1]}", "Crumbling"}};
    for (const auto& [piece, solid] : cases) {
        PlayAmong(piece);
        // Five seconds are long enough for the piece to want to become solid around the slime. It
        // must still let the slime walk out to the left, and then close once the place is free.
        Run("wait 5\nkey down left\nuntil x < -5\nwait 4");
        EXPECT_TRUE(ComponentOf<Collider2D>(solid).IsEnabled()) << piece;
    }
}

TEST_F(KitTest, ASwingCarriesTheSlimeAndItsRopesFollow) {
    PlayAmong("{use: Pieces/Swing, at: [0, 3]}", {0, 4.3f});
    ComponentOf<RigidBody2D>("Plank").SetVelocity({3, 0});
    Wait(0.5);
    EXPECT_GT(PositionOf("Plank").x, 0.4f);
    EXPECT_GT(PositionOf("Slime").y, 4);
    const auto& rope = ComponentOf<LineRenderer>("LeftRope");
    // The rope's second point must keep up with the moving plank, and a length of 5 within 0.02
    // shows that the swing does not stretch it.
    EXPECT_EQ(Vec2(rope.GetPosition(1)), PositionOf("LeftRope"));
    EXPECT_NEAR(glm::distance(rope.GetPosition(0), rope.GetPosition(1)), 5, 0.02);
}

}  // namespace
