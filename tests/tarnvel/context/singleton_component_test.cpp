/*
 * Checks a component that provides its own single instance. A request adopts one that is already
 * loaded, or else creates an object for it, and that object survives the unloading of scenes. Once
 * it is destroyed, further requests give nothing until the engine restarts.
 */
#include "tarnvel/context/singleton_component.h"

#include "support/engine_test.h"

using namespace engine;
using namespace testing;

namespace {

struct Lamp : Tarnvel::SingletonComponent<Lamp> {
    void SingletonInit() override { ++inits; }
    int inits = 0;
};

struct Shade : SceneComponent {};

using SingletonComponentTest = EngineTest;

TEST_F(SingletonComponentTest, IsCreatedOnceSurvivesScenesAndIsNeverCreatedAgain) {
    EXPECT_FALSE(Lamp::IsInstanced());
    const engine::Ref<Lamp> lamp = Lamp::Instance();
    EXPECT_EQ(lamp->inits, 1);
    EXPECT_EQ(lamp->Object().name, "(singleton) Lamp");
    EXPECT_EQ(&lamp->GetSingleComponent<Shade>(), &lamp->GetSingleComponent<Shade>());
    The<Scene>().Unload();
    EXPECT_EQ(Lamp::Instance().Get(), &*lamp);
    // Creation leaves no info, whereas adopting a loaded instance, as in the next test, logs the
    // name of its object.
    EXPECT_THAT(log.TakeInfos(), IsEmpty());

    lamp->Object().DestroyNow();
    EXPECT_FALSE(Lamp::Instance());
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("Singleton Instance 'Lamp' already destroyed on application quit. Won't create again."));
    // A restart lifts the refusal, so the next request creates a new lamp.
    Restart();
    EXPECT_TRUE(Lamp::Instance());
}

TEST_F(SingletonComponentTest, TakesTheFirstThatIsAlreadyLoaded) {
    Spawn("name: Hall").AddComponent<Lamp>();
    EXPECT_EQ(Lamp::Instance()->Object().name, "Hall");
    EXPECT_THAT(log.TakeInfos(), ElementsAre(EndsWith("Hall")));

    Restart();
    for (const char* yaml : {"name: One", "name: Two"}) Spawn(yaml).AddComponent<Lamp>();
    EXPECT_EQ(Lamp::Instance()->Object().name, "One");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("wrong  - there should never be more than 1 singleton!")));
}

}  // namespace
