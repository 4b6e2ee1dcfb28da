/*
 * Spawns a card whose clip is to start by itself and checks, over simulated seconds, when it does.
 */
#include <fmt/core.h>

#include "engine/animation/clip_player.h"
#include "game/startup/game_config.h"
#include "support/engine_test.h"

namespace {

class EnableAnimTest : public EngineTest {
protected:
    EnableAnimTest() : EngineTest(GameConfig()) {}

    const engine::ClipPlayer& SpawnPlayer(const std::string& enableAnim) {
        const char* player = "ClipPlayer: {clips: {Pop: {tracks: {Card: {scale: {0: 0.5, 1: 1}}}}}}";
        // fmt turns the doubled braces into single ones. `player` is inserted as it is, so its own
        // braces are not doubled.
        return *Spawn(fmt::format("{{{}, EnableAnim: {}, children: [{{name: Card}}]}}", player, enableAnim))
                    .GetComponent<engine::ClipPlayer>();
    }
};

TEST_F(EnableAnimTest, PlaysAtOnceOrAfterItsDelayAndPassesOverAnUnknownClip) {
    // Without `delay: true` the delayTime of 1 has no effect.
    EXPECT_EQ(SpawnPlayer("{anim: Pop, delayTime: 1}").CurrentClip(), "Pop");
    EXPECT_EQ(SpawnPlayer("{anim: Unknown}").CurrentClip(), "");

    const engine::ClipPlayer& delayed = SpawnPlayer("{anim: Pop, delay: true, delayTime: 1}");
    RunSeconds(0.9);
    EXPECT_EQ(delayed.CurrentClip(), "");
    // 0.9 + 0.2 = 1.1 seconds, just past the delay of 1.
    RunSeconds(0.2);
    EXPECT_EQ(delayed.CurrentClip(), "Pop");
}

}  // namespace
