/*
 * Hosts the engine and steps it by commands that come as lines of text. Execute finds the method
 * for the first word in a table, and turns the fields that it returns, or the exception that it
 * throws, into a JSON answer. The key and finger commands just queue their events, which wait for
 * a command that runs frames, such as wait, until or tap. All frames go through RunFrames, and so
 * into the statistics. The constructor stores prefs and progress before the game starts, and may
 * then play through the menu into a level.
 */
#include "driver/driver.h"

#include <charconv>
#include <istream>
#include <ostream>

#include <fmt/format.h>

#include "app/app_config.h"
#include "driver/condition.h"
#include "driver/game_probe.h"
#include "driver/state_report.h"
#include "engine/assets/object_template.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/clock.h"
#include "engine/input/input_state.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/ui/ui_queries.h"

using namespace engine;

namespace {

constexpr double kUtcAtStart = 1'700'000'000;  // any date will do, as long as it is the same in every run
constexpr double kDefaultPatience = 10;
constexpr double kLongestWait = 24 * 60 * 60;
constexpr double kLargestAmount = 1e6;

EngineConfig ConfigFor(const DriverOptions& options, const TemporaryFolder& scratch) {
    EngineConfig config = AppConfig();
    config.assetFolders.insert(config.assetFolders.begin(), options.assetFolders.begin(), options.assetFolders.end());
    config.dataFolder = options.dataFolder.empty() ? scratch.Path() : options.dataFolder;
    config.screenWidth = options.screenWidth;
    config.screenHeight = options.screenHeight;
    config.seed = options.seed;
    config.utcAtStart = kUtcAtStart;
    return config;
}

void StorePref(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    // The first sign divides, so `A=B=C` stores `B=C` under A. An empty key is refused, an empty
    // value is not.
    if (equals == 0 || equals == std::string::npos)
        throw UsageError("--pref takes KEY=VALUE, not '" + assignment + "'");
    const std::string key = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);

    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Parsing stops at the first character that is not part of a number, so `12a` and `1.5` are
    // stored as text and `-5` as an integer. A number such as 3000000000 is read to its end but
    // does not fit, and is refused below rather than kept as text.
    if (value.empty() || end != value.data() + value.size()) return The<PrefsStore>().SetString(key, value);
    if (error != std::errc()) throw UsageError("--pref " + assignment + ": the number does not fit 32 bits");
    The<PrefsStore>().SetInt(key, number);
}

std::optional<Vec2> EnabledButtonAt(const std::string& name) {
    for (const ReachableButton& button : ReachableButtons()) {
        // A disabled button is passed over, so an enabled one of the same name further on is still
        // found.
        if (button.object->name == name && button.interactable) return button.screenBounds.Center();
    }
    return std::nullopt;
}

std::string ReachableButtonNames() {
    std::string names;
    for (const ReachableButton& button : ReachableButtons()) {
        names += fmt::format(" {}{}", button.object->name, button.interactable ? "" : " (disabled)");
    }
    return names.empty() ? " none" : names;
}

int FramesIn(double seconds) {
    // To the nearest step; less than half a step gives 0 frames.
    return static_cast<int>(std::lround(seconds / Clock::kStep));
}

}  // namespace

struct Driver::Command {
    std::string_view name;
    std::string_view usage;
    Json (Driver::*run)(Arguments&);
};

const Driver::Command& Driver::FindCommand(const std::string& name) {
    // Static, because the caller keeps a reference to the entry that is found.
    static constexpr Command kCommands[] = {
        {"wait", "wait SECONDS", &Driver::Wait},
        {"until", "until FIELD OP VALUE [SECONDS]", &Driver::Until},
        {"key", "key down|up left|right|up|down|jump", &Driver::Key},
        {"finger", "finger ID down|move|up X Y", &Driver::Finger},
        {"stick", "stick X Y, or stick off", &Driver::Stick},
        {"tap", "tap NAME", &Driver::Tap},
        {"hurt", "hurt AMOUNT", &Driver::Hurt},
        {"shot", "shot FILE", &Driver::Shot},
        {"state", "state", &Driver::State},
        {"stats", "stats", &Driver::Stats},
    };
    std::string known;
    for (const Command& command : kCommands) {
        if (command.name == name) return command;
        known += fmt::format(" {}", command.name);
    }
    throw std::runtime_error(fmt::format("unknown command '{}'; the commands are{}", name, known));
}

// `scratch` is declared before `running`: its folder exists by the time ConfigFor names it, and is
// removed after the engine has gone.
Driver::Driver(const DriverOptions& options) : running(ConfigFor(options, scratch)), lag(options.lag) {
    // Prefs and progress go in before anything is loaded, so that the game finds them when it
    // starts.
    for (const std::string& assignment : options.prefs) StorePref(assignment);
    if (!options.level.empty()) StoreProgressFor(options.level);
    The<PrefsStore>().Save();

    if (options.start.empty()) {
        The<SceneLoader>().LoadScene(0);
    } else {
        The<ResourceStore>().Require<ObjectTemplate>(options.start)->Instantiate();
    }
    RunFrames(1);
    // A start template is instantiated without LoadScene, so the test for a current scene is for
    // the normal start alone.
    if (options.start.empty() && !The<SceneLoader>().CurrentScene()) throw std::runtime_error("The game cannot start");
    if (!options.level.empty()) PlayIntoLevel(options.level);
    // Throws away the figures of the first frame and of the way through the menu, so that `stats`
    // covers just the frames that commands have run.
    stats.Take();
}

Json Driver::Execute(std::string_view line) {
    Arguments arguments(line);
    // A blank line or a mere comment gives null, which ExecuteAll passes over without an answer.
    if (arguments.AtEnd()) return nullptr;
    const Command* command = nullptr;
    try {
        command = &FindCommand(arguments.Word("the command"));
        Json answer = {{"ok", true}};
        if (const Json fields = (this->*command->run)(arguments); !fields.is_null()) answer.update(fields);
        return answer;
    } catch (const UsageError& error) {
        // `command` is set by now: the line is not empty, so the first Word succeeds, and an
        // unknown name throws a plain runtime_error, which the handler below takes without using
        // `command`.
        return {{"ok", false}, {"error", fmt::format("{} (usage: {})", error.what(), command->usage)}};
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

int Driver::ExecuteAll(std::istream& commands, std::ostream& answers, OnFailure onFailure) {
    std::string line;
    // Blank lines and comments count too, so the number fits the input. It starts from 1, which
    // leaves 0 to mean that the input was read to its end.
    for (int number = 1; std::getline(commands, line); ++number) {
        const Json answer = Execute(line);
        if (answer.is_null()) continue;
        // Bytes that are not valid UTF-8, such as in a quoted word, are replaced instead of making
        // dump throw.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        // Output that can no longer be written ends the run even under GoOn.
        if (!answers || (answer["ok"] == false && onFailure == OnFailure::Stop)) return number;
    }
    return 0;
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) stats.Measure(running);
}

bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
    // `done` is tested before the first frame and after each one: 2 frames allow 3 tests, and 0
    // seconds still allow one.
    for (int framesLeft = FramesIn(seconds); !done(); --framesLeft) {
        if (framesLeft == 0) return false;
        RunFrames(1);
    }
    return true;
}

void Driver::TapButton(const std::string& name) {
    const std::optional<Vec2> center = EnabledButtonAt(name);
    if (!center) throw std::runtime_error(fmt::format("cannot tap {}; within reach:{}", name, ReachableButtonNames()));
    // The press and the release get a frame each, so the game can see the button held. Both use
    // the centre found before the press, even if the button moves or vanishes in between.
    for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
        The<InputState>().QueuePointer({kTapFinger, kind, *center});
        RunFrames(1);
    }
}

void Driver::PlayIntoLevel(const std::string& level) {
    // The result is not needed: if the button has not appeared, TapButton throws, with the names
    // of those within reach.
    RunUntil([] { return EnabledButtonAt("PlayButton").has_value(); }, kDefaultPatience);
    TapButton("PlayButton");
    // Tested after each frame, so no further frame runs once the level is in the scene.
    const auto isLoaded = [&] { return std::ranges::count(LevelsInScene(), level) > 0; };
    if (!RunUntil(isLoaded, kDefaultPatience)) throw std::runtime_error("Play did not lead to level " + level);
}

Json Driver::Wait(Arguments& arguments) {
    const double seconds = arguments.Number("SECONDS", 0, kLongestWait);
    arguments.End();
    // Even `wait 0` runs one frame, so events queued before it reach the game.
    RunFrames(std::max(FramesIn(seconds), 1));
    return {};
}

Json Driver::Until(Arguments& arguments) {
    const Condition condition(arguments);
    const double seconds = arguments.AtEnd() ? kDefaultPatience : arguments.Number("SECONDS", 0, kLongestWait);
    arguments.End();
    if (!RunUntil([&] { return condition.Holds(); }, seconds)) {
        throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, condition.Complaint()));
    }
    // The lag follows success alone, and the condition may have ceased to hold by its end.
    RunFrames(lag);
    return {};
}

Json Driver::Key(Arguments& arguments) {
    using enum engine::Key;
    // In the order of the words below, with `jump` as the space bar.
    constexpr engine::Key kKeys[] = {Left, Right, Up, Down, Space};
    const bool down = arguments.Choice("the motion", {"down", "up"}) == 0;
    const int key = arguments.Choice("the key", {"left", "right", "up", "down", "jump"});
    arguments.End();
    The<InputState>().QueueKey(kKeys[key], down);
    return {};
}

Json Driver::Finger(Arguments& arguments) {
    using enum PointerEvent::Kind;
    constexpr PointerEvent::Kind kKinds[] = {Down, Move, Up};
    const int finger = arguments.Integer("ID", 0, kLastScriptFinger);
    const PointerEvent::Kind kind = kKinds[arguments.Choice("the motion", {"down", "move", "up"})];
    const double x = arguments.Number("X", -kLargestAmount, kLargestAmount);
    const double y = arguments.Number("Y", -kLargestAmount, kLargestAmount);
    arguments.End();

    // One comparison catches both mistakes: pressing a finger that is down, and moving or lifting
    // one that is not.
    if (fingersDown.contains(finger) == (kind == Down)) {
        throw std::runtime_error(fmt::format("finger {} is {}", finger, kind == Down ? "down already" : "not down"));
    }
    if (kind == Down) fingersDown.insert(finger);
    if (kind == Up) fingersDown.erase(finger);
    // The command counts Y from the top, the queue from the bottom: on a screen 720 high, 100
    // becomes 620.
    The<InputState>().QueuePointer({finger, kind, Vec2(x, The<Screen>().height - y)});
    return {};
}

Json Driver::Stick(Arguments& arguments) {
    // Tried first, since Number would refuse the word `off`.
    if (arguments.Accept("off")) {
        arguments.End();
        stickFinger.Lift();
        return {};
    }
    const double x = arguments.Number("X", -1, 1);
    const double y = arguments.Number("Y", -1, 1);
    arguments.End();
    stickFinger.Tilt(Vec2(x, y));
    return {};
}

Json Driver::Tap(Arguments& arguments) {
    // Rest allows names with spaces and leaves nothing over, so End is not needed.
    TapButton(arguments.Rest("NAME"));
    return {};
}

Json Driver::Hurt(Arguments& arguments) {
    const double amount = arguments.Number("AMOUNT", 0, kLargestAmount);
    arguments.End();
    HurtSlime(static_cast<float>(amount));
    return {};
}

Json Driver::Shot(Arguments& arguments) {
    The<Screenshot>().SavePng(arguments.Rest("FILE"));
    return {};
}

Json Driver::State(Arguments& arguments) {
    arguments.End();
    return StateReport();
}

Json Driver::Stats(Arguments& arguments) {
    arguments.End();
    return stats.Take();
}
