/*
 * Runs enemies on a short stretch of ground and checks how they patrol, chase, hop, burn and take
 * damage. The prey is a bare trigger on the Player layer which the tests place by hand, so the
 * enemy's state depends on where it is put and for how long. Roaming both lets time pass and
 * measures, so the order of its calls is part of a test's timing.
 */
#include "game/world/enemy/enemy_controller.h"

#include <fmt/core.h>

#include "game/startup/game_config.h"
#include "support/engine_test.h"

using namespace engine;
using State = EnemyController::EnemyState;

namespace {

/// A wall at x = -4, a ledge at x = 4, and beyond the ledge lava.
class EnemyTest : public EngineTest {
protected:
    EnemyTest() : EngineTest(GameConfig()) {
        Spawn("{use: Terrain/Field, points: [[-6, 4], [-4, 4], [-4, 0], [4, 0], [4, -9], [-6, -9]]}");
        Spawn("{use: Pieces/Lava, at: [9, -1], size: [10, 8]}");
    }

    EnemyController& SpawnEnemy(const std::string& look = "Beetle", const std::string& fields = "") {
        return *Spawn(fmt::format("{{use: Enemies/{}, name: Enemy, at: [0, 0.82], {}}}", look, fields))
                    .GetComponent<EnemyController>();
    }
    SceneObject& SpawnPrey(Vec2 at) {
        // Without a rigid body the prey stays exactly where a test puts it.
        return Spawn(fmt::format("{{layer: Player, at: [{}, {}], CircleCollider2D: {{isTrigger: true}}}}", at.x, at.y));
    }
    /// Around all the places where the enemy is during that time.
    Rect Roaming(int seconds) {
        // Starts as an empty rectangle at the enemy's position and grows with it, so its height is
        // 0 for an enemy that never leaves its level.
        Rect area = Rect::Around(ObjectNamed("Enemy").Position(), Vec2(0));
        for (int i = 0; i < seconds * 60; ++i) {
            RunFrames();
            area = area.Including(ObjectNamed("Enemy").Position());
        }
        return area;
    }
};

TEST_F(EnemyTest, BothLooksPatrolBetweenAWallAndALedge) {
    for (const char* look : {"Beetle", "Imp"}) {
        EnemyController& enemy = SpawnEnemy(look);
        // The first ten seconds go unmeasured, so the settling after the spawn does not widen the
        // area.
        RunSeconds(10);
        const Rect area = Roaming(10);
        EXPECT_NEAR(area.min.x, -2.8, 0.15) << look;
        EXPECT_NEAR(area.max.x, 3.25, 0.15) << look;
        EXPECT_LT(area.Size().y, 0.05f) << look;
        // Removed at once, because Roaming looks the enemy up by name and must find the next one.
        enemy.Object().DestroyNow();
    }
}

TEST_F(EnemyTest, AnAttackLastsItsDurationAndForAsLongAsThePreyIsNear) {
    const EnemyController& enemy = SpawnEnemy("Beetle", "jumpCooldown: 1.5, jumpForce: 4, attackDuration: 2");
    SceneObject& prey = SpawnPrey({-2, 1});
    const Rect chase = Roaming(1);
    EXPECT_NEAR(chase.min.x, -2, 0.1);
    EXPECT_LT(chase.Size().y, 0.05f) << "no hop before the cooldown";
    // This covers seconds 1 to 3, in which the cooldown of 1.5 runs out and a hop of about 0.8
    // shows. The attack has by then outlived its duration of 2, kept up by the prey alone.
    EXPECT_NEAR(Roaming(2).Size().y, 0.8, 0.1);
    EXPECT_EQ(enemy.State(), State::Attack);

    prey.SetPosition(Vec2(-2, 20));
    // The duration is already used up, so one frame without prey ends the attack.
    RunFrames();
    EXPECT_EQ(enemy.State(), State::Walking);

    prey.SetPosition(Vec2(-2, 1));
    // One frame of nearness starts a new attack, which then has to last its two seconds with the
    // prey far away.
    RunFrames();
    prey.SetPosition(Vec2(-2, 20));
    RunSeconds(1.9);
    EXPECT_EQ(enemy.State(), State::Attack);
    // About 1.9 of the 2 seconds have gone, so it is the loss of the prey, not the clock, that
    // ends this attack.
    prey.DestroyNow();
    RunFrames();
    EXPECT_EQ(enemy.State(), State::Walking);
}

TEST_F(EnemyTest, ItCanBeLuredIntoLava) {
    const Ref enemy = &SpawnEnemy();
    SceneObject& prey = SpawnPrey({2, 1});
    RunFrames(10);
    // Past the ledge at x = 4, where a patrol would turn back.
    prey.SetPosition(Vec2(7, 1));
    // Stops in the frame in which the enemy disappears, so that its effect is still the newest
    // root below.
    for (int i = 0; i < 240 && enemy; ++i) RunFrames();
    EXPECT_FALSE(enemy);
    EXPECT_NEAR(The<Scene>().Roots().back()->Position().y, -1.3, 0.3) << "its effect shows at the surface";
}

TEST_F(EnemyTest, DamageStunsItWhileItHasHealthAndThenKillsItOnce) {
    const Ref enemy = &SpawnEnemy("Beetle", "currentHealth: 2");
    RunSeconds(0.2);
    enemy->TakeDamage(1);
    const Vec3 stunnedAt = enemy->Object().Position();
    // Still stunned after 0.45 s and walking again by 0.55 s, which brackets the length of the
    // stun.
    RunSeconds(0.45);
    EXPECT_NEAR(enemy->Object().Position().x, stunnedAt.x, 0.01);
    RunSeconds(0.1);
    EXPECT_EQ(enemy->State(), State::Walking);

    const std::size_t roots = The<Scene>().Roots().size();
    enemy->TakeDamage(1);
    // A second blow in the same frame hits an enemy that is already dead. The enemy leaves the
    // roots and one effect joins them, so a second death would show as one root too many.
    enemy->TakeDamage(1);
    RunFrames();
    EXPECT_FALSE(enemy);
    EXPECT_EQ(The<Scene>().Roots().size(), roots) << "one effect in its place";
}

}  // namespace
