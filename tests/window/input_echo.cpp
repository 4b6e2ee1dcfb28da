// A window that prints the input that reaches its scene, for real-window.sh.

#include "engine/assets/type_registry.h"
#include "engine/core/log_sink.h"
#include "engine/host/main_loop.h"
#include "engine/input/input_state.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_component.h"

using namespace engine;

namespace {

// Polls the input state once a frame and logs what it finds, with a separate line for each kind of
// input.
class InputEcho final : public SceneComponent {
    void OnApplicationQuit() override { LogSink::Info("quit"); }

    void OnFrame() override {
        const InputState& input = The<InputState>();
        std::string now = fmt::format("screen {}x{} axes {} {}", The<Screen>().width, The<Screen>().height,
                                      input.Axis("Horizontal"), input.Axis("Vertical"));
        // The assignment inside the call stores the text as it is logged, so a steady state prints
        // one line rather than one a frame. The first frame prints too, as last starts empty.
        if (now != last) LogSink::Info("{}", last = now);
        if (input.ButtonPressed("Jump")) LogSink::Info("jump");
        if (input.Wheel().y != 0) LogSink::Info("wheel {}", input.Wheel().y);
        if (!input.TypedText().empty()) LogSink::Info("typed {}", input.TypedText());
        for (const PointerEvent& event : input.PointerEvents()) {
            LogSink::Info("{} {} {}", EnumName(event.kind), event.position.x, event.position.y);
        }
    }

    // The screen and axes line that was logged most recently.
    std::string last;
};

}  // namespace

int main(int, char** argv) {
    // The first argument is the asset folder. InputEcho is registered here so that an asset can
    // name it as a component.
    RunInWindow({.assetFolders = {argv[1]},
                 .screenWidth = 400,
                 .screenHeight = 300,
                 .registerTypes = [](TypeRegistry& types) { types.Add<InputEcho>(); }},
                {"Input echo"});
}
