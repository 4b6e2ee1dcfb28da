/*
 * Follows objects through their life by letting probe components write each hook into a shared
 * diary, which is then compared as one text. A test may also react to an entry and destroy, spawn
 * or throw in the middle of a hook. Further tests cover world poses under turned and changing
 * parents, and the replacement of scenes. Reading the diary empties it, so each comparison covers
 * only what happened since the last one.
 */
#include "engine/assets/project_settings.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/type_registry.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    std::string text;
    /// Called after each hook has been noted, with "name.hook".
    std::function<void(const std::string&, SceneComponent&)> react;
};

struct Probe : SceneComponent {
    static void Describe(Fields<Probe>& fields) { fields.Add("order", &Probe::order); }
    int WakeOrder() const override { return order; }

    void Note(const char* hook) {
        // The entry is built and noted before the reaction, since that may destroy this object or
        // throw.
        const std::string entry = Object().name + "." + hook;
        The<Diary>().text += entry + " ";
        if (The<Diary>().react) The<Diary>().react(entry, *this);
    }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDeactivate() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }

    int order = 0;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { The<TypeRegistry>().Add<Probe>(); }
    // Takes the text out and leaves the diary empty for the next part of a test.
    static std::string Read() { return std::exchange(The<Diary>().text, ""); }
};

TEST_F(SceneTest, HooksComeInOrderAndOnlyWhileActive) {
    SceneObject& a = Spawn(
        "{name: a, Probe: {}, children: [{name: b, Probe: {order: -1}}, "
        "{name: c, active: false, Probe: {enabled: false}}]}");
    // The lower order wakes b before its parent. All creates come before the first activation, and
    // the inactive c gets no hook at all.
    EXPECT_EQ(Read(), "b.create a.create b.on a.on ");
    RunFrames();
    EXPECT_EQ(Read(), "b.first a.first b.step a.step b.frame a.frame b.after a.after ");

    ObjectNamed("b").SetActive(false);
    ObjectNamed("c").SetActive(true);
    // Destroy only marks the object, so a still gets its step and frame hooks in the coming frame
    // before it goes.
    a.Destroy();
    const Ref<Probe> probe = &ComponentOf<Probe>("c");
    EXPECT_TRUE(probe->Object().IsDoomed());
    RunFrames();
    // c is active now but its probe is disabled, so it is created without ever being switched on,
    // and gets no "off" either. b had its "off" already and does not get a second one.
    EXPECT_EQ(Read(), "b.off c.create a.step a.frame a.after a.off a.destroy b.destroy c.destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Object(), std::logic_error);
}

TEST_F(SceneTest, AnyHookMayDestroyThrowOrSpawn) {
    for (const std::string hook : {"create", "on", "first", "step", "frame", "after", "off", "destroy"}) {
        bool reacted = false;
        The<Diary>().react = [&](const std::string& entry, SceneComponent& probe) {
            // The exchange is reached only by the awaited entry and lets the reaction happen once.
            // Otherwise the hooks set off by the destruction could start it again.
            if (entry != "b." + hook || std::exchange(reacted, true)) return;
            // Destroys the parent and with it the very object whose hook is running, so the engine
            // must cope with a probe that is gone before its hook returns.
            probe.Object().Parent()->DestroyNow();
            Spawn("{name: late, Probe: {}}").DestroyAfter(0.05f);
            throw std::runtime_error("oops");
        };
        const Ref<SceneObject> a = &Spawn("{name: a, children: [{name: b, Probe: {}}, {name: c, Probe: {}}]}");
        RunFrames();
        // The hooks "off" and "destroy" have not come up yet if a is still alive, so b is
        // destroyed here to bring them about.
        if (a) a->FindChild("b")->Destroy();
        // The late object lives for 0.05 seconds, which is 3 frames, so it must be gone after 5
        // and leave the scene empty.
        RunFrames(5);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Probe on 'b': oops"))) << hook;
        EXPECT_EQ(The<Scene>().ObjectCount(), 0) << hook;
        const std::string diary = Read();
        EXPECT_LT(diary.find("late.first"), diary.find("late.step")) << hook;
        // The first and the last find agree only if the entry does not occur twice, so b cannot
        // have been destroyed two times.
        EXPECT_EQ(diary.find("b.destroy"), diary.rfind("b.destroy")) << hook;
    }
    // The reaction refers to locals of the loop that no longer exist, so it must not be called by
    // hooks that run later.
    The<Diary>().react = nullptr;
}

TEST_F(SceneTest, AHalfTurnMirrorsChildrenAndReparentingKeepsTheWorldPose) {
    Spawn("{at: [10, 0], rotation: [0, 180, 0], scale: 2, children: [{name: arm, at: [1, 1], rotation: 30}]}");
    SceneObject& arm = ObjectNamed("arm");
    const Affine before = arm.LocalToWorld();
    // The half turn sends the child's x of 1 to the left, and the scale doubles it: 10 - 2 gives
    // 8, and y becomes 2.
    EXPECT_EQ(arm.Position(), Vec3(8, 2, 0));
    EXPECT_TRUE(before.Mirrors());
    EXPECT_NEAR(glm::distance(arm.WorldRotation().Euler(), Vec3(0, 180, 30)), 0, 1e-3);

    SceneObject& other = Spawn("{at: [-3, 4], rotation: 90, scale: 0.5}");
    arm.SetParent(&other);
    EXPECT_NEAR(glm::distance(arm.LocalToWorld().Point(Vec2(1, 2)), before.Point(Vec2(1, 2))), 0, 1e-4);
    // The new parent moves up by 1, and the arm must follow from 2 to 3. This shows that it is
    // really attached and not just left in place.
    other.SetPosition(Vec2(-3, 5));
    EXPECT_NEAR(arm.Position().y, 3, 1e-4);

    // The arm is already a child of this object, so the change would close a circle. It must be
    // refused with an error.
    other.SetParent(&arm);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot become a child")));
}

TEST_F(SceneTest, LoadingReplacesAllButWhatIsKept) {
    WriteAsset("One", "children: [{name: a, Probe: {}}, {name: kept}]");
    WriteAsset("Two", "children: [{name: b, Probe: {}}]");
    WriteAsset("Broken", "children: [{Nonsense: {}}]");
    The<ProjectSettings>().scenes = {"One", "Two", "Broken"};
    SceneLoader& loader = The<SceneLoader>();
    loader.OnSceneLoaded.AddListener([](int index) { The<Diary>().text += fmt::format("+{} ", index); });
    loader.OnSceneUnloaded.AddListener([](int index) { The<Diary>().text += fmt::format("-{} ", index); });
    loader.LoadScene(0);
    RunFrames();
    ObjectNamed("kept").KeepAcrossScenes();
    Read();

    loader.LoadScene(1);
    RunFrames();
    // The old scene is taken down and reported as unloaded before the new one is created, and the
    // new one is reported as loaded before its first frame.
    EXPECT_THAT(Read(), testing::StartsWith("a.off a.destroy -0 b.create b.on +1 b.first "));

    // Index 2 names a file with an unknown component, and index 3 lies beyond the list of scenes.
    // Both must fail with an error and leave the two objects b and kept alone.
    for (const int bad : {2, 3}) {
        loader.LoadScene(bad);
        RunFrames();
        EXPECT_FALSE(log.TakeErrors().empty());
    }
    EXPECT_EQ(The<Scene>().ObjectCount(), 2);

    // A restart drops everything, including the diary and the object that was kept across scenes.
    Restart();
    EXPECT_EQ(Runtime::Find<Diary>(), nullptr);
    EXPECT_EQ(The<Scene>().ObjectCount(), 0);
}

}  // namespace
