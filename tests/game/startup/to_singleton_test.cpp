/*
 * Follows one singleton type through two live instances, the quitting of the application and a
 * restart, checking which object `Instance` gives at each stage.
 */
#include "game/startup/to_singleton.h"

#include "support/engine_test.h"

namespace singleton_test {
class Radio final : public ToSingleton<Radio> {};
}  // namespace singleton_test

using singleton_test::Radio;
using ToSingletonTest = EngineTest;

TEST_F(ToSingletonTest, FindsTheLiveInstanceUntilTheApplicationQuits) {
    EXPECT_EQ(Radio::Instance(), nullptr);
    Radio& first = Spawn("name: First").AddComponent<Radio>();
    EXPECT_EQ(Radio::Instance(), &first);

    Radio& second = Spawn("name: Second").AddComponent<Radio>();
    // Now the second comes first among its siblings, yet the instance already found stays until it
    // is destroyed.
    second.Object().SetSiblingIndex(0);
    EXPECT_EQ(Radio::Instance(), &first);
    first.Object().DestroyNow();
    EXPECT_EQ(Radio::Instance(), &second);

    // The second object has not been destroyed, but after the quit `Instance` gives null and
    // warns.
    engine::The<engine::Scene>().NotifyQuit();
    EXPECT_EQ(Radio::Instance(), nullptr);
    EXPECT_THAT(log.TakeWarnings(),
                testing::ElementsAre("[Singleton] Instance 'singleton_test.Radio' already destroyed. Returning null."));

    Restart();
    Radio& third = Spawn("name: Third").AddComponent<Radio>();
    EXPECT_EQ(Radio::Instance(), &third);
}
