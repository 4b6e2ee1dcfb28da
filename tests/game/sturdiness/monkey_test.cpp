// Long form: VORUZ_MONKEY_MINUTES=150 build-sanitize/game-tests --gtest_filter='*Monkey*'

#include "engine/core/random_source.h"
#include "engine/host/application.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/sturdiness/soak.h"
#include "game/world/levels/level_def.h"
#include "support/driver_test.h"

namespace {

using engine::The;

/// Does at random whatever a player, a cat on the keyboard or the window system could do.
class Monkey : public DriverTest, public testing::WithParamInterface<int> {
protected:
    // Buttons are pressed with fingers 0 to 2. `Act` uses 3 and 4 for loose touches, so the two
    // kinds do not disturb each other.
    static constexpr int kFingers = 3;

    // The environment setting shifts the monkey's choices, while the game keeps the plain
    // parameter as its seed.
    Monkey() : random(GetParam() + SoakSetting("VORUZ_MONKEY_SEED", 0)) {
        options.seed = GetParam();
        dataFolder.Write("remote-settings.json", R"({"inter_timer": 20})");
    }

    // The upper bound of `Range` is excluded, so the list must not be empty. Repeating a choice
    // makes it likelier: `{1, 1, 1, 2, kFingers}` gives one finger three times in five.
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[random.Range(0, static_cast<int>(choices.size()))];
    }
    /// Commands may fail: there is not always a slime to hurt or a stick to hold.
    void Try(const std::string& command) { ErrorOf(command); }

    /// Quits wherever it is, and comes back, now and then with other savings.
    void Relaunch() {
        // With no prefs given, the start goes on from the saved progress. That is the case in
        // about 60 of 100 relaunches.
        options.prefs.clear();
        if (random.Value() < 0.4f) {
            const int level = random.Range(0, 18);
            options.prefs = {fmt::format("00CharIntCoins={}", OneOf({0, 99, 100, 420, 5000})),
                             fmt::format("00CharIntTickets={}", OneOf({0, 1, 3, 7})),
                             fmt::format("00CharIntLastPlayedLevel={}", level),
                             fmt::format("00CharIntMaxPlayedLevel={}", level),
                             fmt::format("00CharBoolPrologueCompleted={}", OneOf({0, 1, 1, 1})),
                             OneOf({"00UNS=Voruz", "00UNS=Voruz,Berry,Bumble,Melon,Panda,Bolt,Wisp,Magma,Nova"})};
        }
        Start();
    }

    /// With up to three fingers at once, each on any reachable button, once or twice over.
    void PressButtons(const Json& buttons) {
        // The places are noted before the first touch, so later taps go to the same spots even if
        // a button has moved or gone. The same button may be drawn for two fingers.
        std::vector<std::string> places;
        for (int i = OneOf({1, 1, 1, 2, kFingers}); i > 0; --i) {
            const Json& button = buttons[random.Range(0, static_cast<int>(buttons.size()))];
            places.push_back(button["x"].dump() + " " + button["y"].dump());
        }
        for (int taps = OneOf({1, 1, 2}); taps > 0; --taps) {
            // All fingers go down before the first goes up.
            for (const char* motion : {"down", "up"}) {
                for (std::size_t i = 0; i < places.size(); ++i)
                    Try(fmt::format("finger {} {} {}", i, motion, places[i]));
                // One time in five no frame runs here, so a press and its release can fall into
                // the same frame.
                if (random.Value() < 0.8f) Run("wait 0");
            }
        }
    }

    void Act(const Json& state) {
        engine::Screen& screen = The<engine::Screen>();
        // Out of 200, 70 go to buttons, 30 to loose fingers, 60 to keys, 22 to the stick, 4 to
        // damage, 4 to the finish, 3 to the window size, 5 to focus and background, and 2 to a
        // relaunch.
        const int choice = random.Range(0, 200);
        if (choice < 70) {
            if (!state["buttons"].empty()) PressButtons(state["buttons"]);
        } else if (choice < 100) {
            Try(fmt::format("finger {} {} {} {}", kFingers + random.Range(0, 2), OneOf({"down", "move", "move", "up"}),
                            random.Range(0, screen.width), random.Range(0, screen.height)));
        } else if (choice < 160) {
            // Down and up are drawn separately, so a key may stay held over many actions.
            Run(fmt::format("key {} {}", OneOf({"down", "up"}),
                            OneOf({"left", "right", "right", "up", "down", "jump"})));
        } else if (choice < 182) {
            Try(OneOf<std::string>({"stick off", fmt::format("stick 1 {}", random.Range(-1.0f, 1.0f))}));
        } else if (choice < 186) {
            Try(fmt::format("hurt {}", OneOf({1, 40, 100})));
        } else if (choice < 190) {
            FinishTheLevel();
        } else if (choice < 193) {
            // Width and height are drawn independently, down to a window of a single pixel.
            screen.width = OneOf({1, 320, 1024, 1280, 2520});
            screen.height = OneOf({1, 720, 768, 1080});
        } else if (choice < 198) {
            The<engine::Application>().SetWindowFocused(OneOf({false, true, true}));
            The<engine::Application>().SetInBackground(OneOf({false, false, false, true}));
        } else {
            Relaunch();
        }
        Run(fmt::format("wait {}", OneOf({0.0, 0.0, 0.05, 0.1, 0.3, 0.3, 1.0, 1.0, 5.2})));
    }

    /// Random play hardly ever gets there, so the finish comes to the slime.
    void FinishTheLevel() {
        // Without a slime, or with one outside a level, nothing happens.
        const engine::SceneObject* slime = The<engine::Scene>().FindObject("Slime");
        const auto* level = slime ? slime->GetComponentInParent<LevelDef>() : nullptr;
        if (level) level->FinishListener()->Object().SetPosition(slime->Position());
    }

    /// Lets go of everything and leaves whatever is open, by the buttons alone. That must lead back to a playable
    /// slime.
    void ExpectAWayToPlayOn() {
        // Earlier actions may have left a tiny window or a game in the background, where no button
        // could be reached.
        The<engine::Screen>().width = 1280;
        The<engine::Screen>().height = 720;
        The<engine::Application>().SetInBackground(false);
        // Held input is let go by losing the focus, so a frame has to run before the focus
        // returns.
        The<engine::Application>().SetWindowFocused(false);
        Run("wait 0");
        The<engine::Application>().SetWindowFocused(true);
        for (int attempt = 0; attempt < 60; ++attempt) {
            // The closing buttons come before `PlayButton`. Those that are not there just fail in
            // `Try`.
            for (const char* button :
                 {"CloseAdButton", "CloseDialogButton", "CollectButton", "CloseButton", "ClaimButton", "PlayButton"}) {
                Try(std::string("tap ") + button);
            }
            Run("wait 0.5");
            const bool stepping = The<engine::PhysicsWorld2D>().IsAutoStepping();
            // The last condition really taps `ModeButton`, and does so once physics is stepping
            // and a slime exists.
            if (stepping && !State()["slime"].is_null() && ErrorOf("tap ModeButton").empty()) return;
        }
        FAIL() << "stuck in " << State().dump();
    }

    engine::RandomSource random;
};

TEST_P(Monkey, BreaksNothing) {
    Start();
    // This counts the game's time, not the clock on the wall.
    const double seconds = 60.0 * SoakSetting("VORUZ_MONKEY_MINUTES", 5);
    double played = 0, lastTime = 0;
    for (int action = 1; played < seconds && !HasFailure(); ++action) {
        const Json state = State();
        // A relaunch sets the time back, which would give a negative step. Going from 40.0 to 0.3
        // adds 0, and the next state at 1.3 adds 1.0.
        played += std::max(0.0, state["time"].get<double>() - std::exchange(lastTime, state["time"]));
        SCOPED_TRACE(fmt::format("action {}, in {}", action, state.dump()));
        EXPECT_LE(state["levels"].size(), 1u);
        for (const char* currency : {"00CharIntCoins", "00CharIntTickets", "00CharIntExp"}) {
            EXPECT_GE(state["prefs"].value(currency, 0), 0);
        }
        action % 150 == 0 ? ExpectAWayToPlayOn() : Act(state);
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        // Infos and warnings are allowed, and taking them keeps the log from growing over a long
        // run.
        log.TakeInfos();
        log.TakeWarnings();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3, 4));

}  // namespace
