/*
 * Drops bodies into a trigger zone at the origin and compares what the zone hears with an exact,
 * ordered list. A listener on the zone notes each enter as "+name" and each exit as "-name", and
 * may run a handler in the middle of an enter. The tests then change colliders, objects or the
 * stepping while contacts exist.
 */
#include "engine/physics/collider_listeners.h"
#include "physics_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Listener final : SceneComponent, ITriggerListener2D {
    void OnTriggerEnter(Collider2D& other) override {
        // The name is noted before the handler runs, because the handler may destroy the object
        // that it comes from.
        heard.push_back("+" + other.Object().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider2D& other) override { heard.push_back("-" + other.Object().name); }

    std::vector<std::string> heard;
    std::function<void(Collider2D&)> onEnter;
};

class TriggerTest : public PhysicsTest {
protected:
    Listener& zone = Spawn("{name: Zone, BoxCollider2D: {size: [4, 4], isTrigger: true}}").AddComponent<Listener>();
};

TEST_F(TriggerTest, EachColliderOfABodyEntersAndLeavesOnceAndBothSidesHear) {
    Spawn("{name: Wall, at: [2, 0], BoxCollider2D: {}}");
    Spawn(R"(
        at: [0, 4]
        RigidBody2D: {}
        children:
          - {name: Low, CircleCollider2D: {}}
          - {name: High, at: [0, 1], CircleCollider2D: {isTrigger: true}})");
    // High is itself a trigger, so it hears Zone too, but not Low, which belongs to the same body.
    const Listener& high = ObjectNamed("High").AddComponent<Listener>();
    RunSeconds(1);
    // Low changes its size between its enter and its exit, which must not add a second pair to the
    // list.
    ComponentOf<CircleCollider2D>("Low").SetRadius(0.6f);
    RunSeconds(1);
    EXPECT_THAT(zone.heard, ElementsAre("+Low", "+High", "-Low", "-High"));
    EXPECT_THAT(high.heard, ElementsAre("+Zone", "-Zone"));
}

TEST_F(TriggerTest, SwitchingATriggerIsNoticedByABodyThatSleeps) {
    SpawnFloor();
    Spawn("{name: Box, at: [0, 0.5], RigidBody2D: {}, BoxCollider2D: {}}");
    // The three passes leave the trigger on, turn it off and turn it on again. Two seconds let Box
    // settle in between, so the later changes must reach a body that no longer moves.
    for (const bool enabled : {true, false, true}) {
        ComponentOf<Collider2D>("Zone").SetEnabled(enabled);
        RunSeconds(2);
    }
    EXPECT_THAT(zone.heard, ElementsAre("+Box", "-Box", "+Box"));
}

TEST_F(TriggerTest, AHandlerMayDestroyInstantiateAndStopTheStepping) {
    for (const std::string name : {"A", "B", "C"}) Spawn("{name: " + name + ", RigidBody2D: {}, BoxCollider2D: {}}");
    zone.onEnter = [&](Collider2D& other) {
        if (other.Object().name != "A") return;
        ObjectNamed("A").DestroyNow();
        ObjectNamed("B").DestroyNow();
        Spawn("{name: D, RigidBody2D: {}, BoxCollider2D: {}}");
        World().SetAutoStepping(false);
    };
    // A, B and C overlap the zone at once. C is still heard after A's handler has stopped the
    // stepping, whereas B was destroyed before its turn. D has to wait until stepping goes on.
    RunFrames(3);
    EXPECT_THAT(zone.heard, ElementsAre("+A", "+C"));
    World().SetAutoStepping(true);
    RunFrames();
    EXPECT_THAT(zone.heard, ElementsAre("+A", "+C", "+D"));
}

}  // namespace
