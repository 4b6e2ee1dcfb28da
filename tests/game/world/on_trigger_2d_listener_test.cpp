/*
 * Drops tagged balls through a wide trigger and checks which of them the listener reports, and in
 * what order.
 */
#include "game/world/on_trigger_2d_listener.h"

#include "game/startup/game_config.h"
#include "support/engine_test.h"

namespace {

class Recorder final : public OnTrigger2DListener {
public:
    std::string heard;

private:
    void OnTrigger() override { heard += "in "; }
    void OnExitTrigger() override { heard += "out "; }
};

class TriggerListenerTest : public EngineTest {
protected:
    TriggerListenerTest() : EngineTest(GameConfig()) {}
};

TEST_F(TriggerListenerTest, HearsEachColliderOfItsTagAndNoOther) {
    auto& trigger = Spawn("BoxCollider2D: {isTrigger: true, size: [20, 1]}").AddComponent<Recorder>();
    trigger.OnTriggerEnterEvent.AddListener([&] { trigger.heard += "entered "; });
    trigger.OnTriggerExitEvent.AddListener([&] { trigger.heard += "left "; });
    for (std::string ball : {"at: [-3, 2], tag: Player", "at: [0, 2], tag: Damage", "at: [3, 2], tag: Player"}) {
        Spawn("{RigidBody2D: {}, CircleCollider2D: {}, " + ball + "}");
    }
    RunSeconds(2);
    // The balls start level, so both Player ones are inside before either leaves. The overridden
    // method runs ahead of the event each time, and the Damage ball leaves no trace.
    EXPECT_EQ(trigger.heard, "in entered in entered out left out left ");
}

}  // namespace
