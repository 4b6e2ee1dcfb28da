/*
 * Builds one JSON snapshot of the running game each time it is asked. StateReport gathers the
 * probe's readings and the local helpers' parts, which read the engine's shared screen,
 * preferences and UI. Nothing is kept between calls, and the keys come out in the order written
 * here.
 */
#include "driver/state_report.h"

#include "driver/game_probe.h"
#include "engine/core/clock.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_queries.h"

using namespace engine;

namespace {

Json SlimeReport() {
    const std::optional<SlimeReading> slime = ReadSlime();
    // nullptr becomes JSON null, so "slime" stays in the answer even when there is none.
    if (!slime) return nullptr;
    return {{"x", Rounded(slime->position.x)},
            {"y", Rounded(slime->position.y)},
            {"vx", Rounded(slime->velocity.x)},
            {"vy", Rounded(slime->velocity.y)},
            {"mode", slime->mode},
            {"health", Rounded(slime->health)},
            {"grounded", slime->grounded},
            {"area", Rounded(slime->area)}};
}

Json ButtonsReport() {
    // Starts as an array so that no buttons gives [] and not null.
    Json buttons = Json::array();
    for (const ReachableButton& button : ReachableButtons()) {
        // The centre is reported, in whole pixels and with y flipped: on a screen 720 high, a
        // centre at y 700 comes out as 20.
        const Vec2 center = button.screenBounds.Center();
        const Vec2 size = button.screenBounds.Size();
        buttons.push_back({{"name", button.object->name},
                           {"text", button.text},
                           {"x", std::lround(center.x)},
                           {"y", std::lround(The<Screen>().Size().y - center.y)},
                           {"w", std::lround(size.x)},
                           {"h", std::lround(size.y)},
                           {"enabled", button.interactable}});
    }
    return buttons;
}

Json TextsReport() {
    Json texts = Json::array();
    for (const TextLabel* label : VisibleLabels()) texts.push_back(label->Text());
    return texts;
}

Json PrefsReport() {
    Json prefs = Json::object();
    for (const auto& [key, value] : The<PrefsStore>().All()) {
        // Looking up a new key adds it as null; the one type that the value holds then fills it
        // in, so at most one of the three tests matches.
        Json& entry = prefs[key];
        if (const auto* number = std::get_if<int>(&value)) entry = *number;
        if (const auto* number = std::get_if<float>(&value)) entry = *number;
        if (const auto* text = std::get_if<std::string>(&value)) entry = *text;
    }
    return prefs;
}

}  // namespace

Json StateReport() {
    const std::optional<std::string> ad = AdOnShow();
    return {{"time", Rounded(The<Clock>().RealTime())},
            {"screens", ScreensOnShow()},
            {"popups", PopupsOnShow()},
            {"ad", ad ? Json(*ad) : Json()},
            {"levels", LevelsInScene()},
            {"slime", SlimeReport()},
            {"buttons", ButtonsReport()},
            {"texts", TextsReport()},
            {"prefs", PrefsReport()},
            {"objects", The<Scene>().ObjectCount()}};
}
