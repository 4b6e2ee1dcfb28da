/*
 * Checks that the menu slime wears the selected skin and hops on a tap unless it is airborne. Both
 * tests watch one live object, so a skin change has to reach a slime already in the scene, and
 * taps go through the input queue as screen positions.
 */
#include "engine/input/input_state.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/progress/progress_test.h"
#include "game/progress/skins_manager.h"

using namespace engine;

namespace {

using MenuCharacterTest = ProgressTest;

TEST_F(MenuCharacterTest, WearsTheSelectedSkin) {
    auto& skins = *Spawn("SkinsManager: {availableSkins: [Skins/Berry, Skins/Panda]}").GetComponent<SkinsManager>();
    injector->InjectInto(skins);
    const auto& body = *Spawn("use: Slime/MenuSlime").GetComponent<MeshRenderer>();
    RunFrames();
    EXPECT_EQ(body.material->mainTexture->Path(), "Art/Skins/Berry/Normal");

    SetCoins(1000);
    // With Berry already worn, Panda is the one skin left to draw, so the random pick has a known
    // result.
    ASSERT_TRUE(skins.TryUnlockRandomSkin());
    EXPECT_EQ(body.material->mainTexture->Path(), "Art/Skins/Panda/Normal");
}

TEST_F(MenuCharacterTest, HopsWhenTappedButNotInTheAir) {
    Spawn("{at: [0, 0, -10], SceneCamera: {}}");
    Spawn("{layer: Ground, at: [0, -1.5], BoxCollider2D: {size: [20, 1]}}");
    const SceneObject& slime = Spawn("use: Slime/MenuSlime");
    const auto tap = [&] {
        // World units become pixels around the centre of a 1280 by 720 screen, 40 to a unit: a
        // slime at (0, 1.5) is tapped at (640, 420).
        const Vec2 onScreen = Vec2(640, 360) + 40.0f * Vec2(slime.Position());
        for (auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
            The<InputState>().QueuePointer({.kind = kind, .position = onScreen});
            RunFrames();
        }
    };
    RunSeconds(1);

    tap();
    RunSeconds(0.3);
    EXPECT_GT(slime.Position().y, 1.5);
    // This tap lands in mid-flight; a second hop from here would keep the slime above 0.2 at the
    // last check.
    tap();
    RunSeconds(0.7);
    EXPECT_LT(slime.Position().y, 0.2);
}

}  // namespace
