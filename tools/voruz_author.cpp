/*
 * A command-line tool that checks, edits, creates or draws authored game data. main has CLI11 fill
 * its local variables, adjusts the game's configuration, builds an engine in editing mode from it,
 * and only then runs the chosen subcommand. The subcommands can share path and type because
 * exactly one is accepted per run. An exception from the work becomes a logged message and a
 * failing exit code.
 */
#include <CLI/CLI.hpp>

#include "authoring/asset_editing.h"
#include "authoring/content_check.h"
#include "authoring/template_view.h"
#include "engine/core/log_sink.h"
#include "game/startup/game_config.h"

namespace {

constexpr float kFarthestEdge = 100'000;
constexpr int kFewestPixels = 256;

// Faults go to the log and the totals to standard output. A single fault makes the exit code a
// failure, so a calling script can tell.
int Check(const engine::EngineConfig& config) {
    const ContentReport report = CheckContent(config.assetFolders);
    for (const std::string& fault : report.faults) engine::LogSink::Error("{}", fault);
    fmt::print("Files checked: {}. Faults: {}.\n", report.files, report.faults.size());
    return report.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Prints the area that ViewTemplate returns in the order --area takes it: xmin, ymin, xmax, ymax.
void View(engine::Engine& editor, const std::string& path, const std::string& file, const ViewOptions& options) {
    const engine::Rect area = ViewTemplate(editor, path, file, options);
    fmt::print("{} shows {},{},{},{}\n", file, area.min.x, area.min.y, area.max.x, area.max.y);
}

}  // namespace

// Outside the try, only building the options can throw, and that is a fault of this file.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App app("Checks, changes and shows the authored data of Voruz. Paths are resource paths: Pieces/Coin.");
    // Subcommands inherit fallthrough when they are added, so it has to be set before them. It
    // lets --assets stand after the subcommand too, as in "check --assets DIR".
    app.require_subcommand(1)->fallthrough()->failure_message(CLI::FailureMessage::help);
    std::string extraFolder, path, type, command;
    app.add_option("--assets", extraFolder, "A folder that comes before the shipped assets")
        ->check(CLI::ExistingDirectory);

    CLI::App* check = app.add_subcommand("check", "Load every file strictly and list all faults");

    CLI::App* run = app.add_subcommand("run", "Run a component's authoring command on a template, and save it");
    run->add_option("TEMPLATE", path)->required();
    run->add_option("COMPONENT", type)->required();
    run->add_option("COMMAND", command)->required();

    CLI::App* create = app.add_subcommand("new", "Create a data asset to fill in: new SkinDef Skins/Skin");
    create->add_option("TYPE", type)->required();
    create->add_option("PATH", path)->required();

    CLI::App* view = app.add_subcommand("view", "Draw a template with a grid, its colliders and its outlines");
    std::string picture;
    ViewOptions viewOptions;
    // Runs during the parse, and only if --area is given; otherwise the area keeps its default.
    // "0,1,6,3" gives the corners (0, 1) and (6, 3).
    const auto setArea = [&](const std::array<float, 4>& edges) {
        viewOptions.area = engine::Rect{{edges[0], edges[1]}, {edges[2], edges[3]}};
    };
    view->add_option("TEMPLATE", path)->required();
    view->add_option("OUT.png", picture)->required();
    view->add_option_function<std::array<float, 4>>("--area", setArea, "The part to show (all of it)")
        ->delimiter(',')
        ->check(CLI::Range(-kFarthestEdge, kFarthestEdge))
        ->option_text("XMIN,YMIN,XMAX,YMAX");
    view->add_option("--pixels", viewOptions.longestSide, "Along the picture's longer side, at most (1920)")
        ->check(CLI::Range(kFewestPixels, engine::kLongestScreenSide))
        ->option_text("N");

    CLI11_PARSE(app, argc, argv);

    try {
        engine::EngineConfig config = GameConfig();
        config.editing = true;
        // Goes in at the front, since the order of the folders decides which comes first, and
        // before the engine is built from this config.
        if (!extraFolder.empty()) config.assetFolders.insert(config.assetFolders.begin(), extraFolder);
        engine::Engine editor(config);

        // A subcommand converts to true if it was the one parsed. Check brings its own exit code;
        // the others signal failure by throwing.
        if (*check) return Check(config);
        if (*run) fmt::print("Saved {}\n", RunAuthoringCommand(editor, path, type, command));
        // With --assets, front() is that extra folder, so the new asset is made there and not
        // among the shipped ones.
        if (*create) fmt::print("Created {}\n", CreateDataAsset(config.assetFolders.front(), type, path));
        if (*view) View(editor, path, picture, viewOptions);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::LogSink::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
