/*
 * Parses a field, an operator and a value, and tests them against the game as it is at each call,
 * read anew through the probe. The first five fields compare as floats, the others as text against
 * a list of names. Complaint takes its own reading when it is called, for the message after Holds
 * has been false.
 */
#include "driver/condition.h"

#include <algorithm>

#include <fmt/format.h>

#include "driver/game_probe.h"

namespace {

constexpr double kLargestValue = 1e9;

}  // namespace

Condition::Condition(Arguments& arguments) {
    // A copy made before any word is taken, from which the words are read again for `text`. The
    // message thus shows them as typed, even where `null` is stored as `none`.
    Arguments written = arguments;
    // The index becomes the enum, so the words must stand in the order of Field. The same goes for
    // the operators and Comparison.
    field = Field(arguments.Choice("FIELD", {"x", "y", "vx", "vy", "health", "grounded", "mode", "screen", "popup"}));
    if (IsNumeric()) {
        comparison = Comparison(arguments.Choice("OP", {"==", "!=", "<", ">"}));
        number = static_cast<float>(arguments.Number("VALUE", -kLargestValue, kLargestValue));
    } else {
        comparison = Comparison(arguments.Choice("OP", {"==", "!="}));
        // Checks the word on a throwaway copy, which leaves it in place for Word below.
        if (field == Field::Grounded) Arguments(arguments).Choice("VALUE", {"true", "false"});
        if (field == Field::Mode) Arguments(arguments).Choice("VALUE", {"Normal", "Sticky", "Slippery"});
        name = arguments.Word("VALUE");
        if (name == "null") name = "none";
    }
    for (const char* part : {"FIELD", "OP", "VALUE"}) text += (text.empty() ? "" : " ") + written.Word(part);
}

bool Condition::Holds() const {
    if (!IsNumeric()) {
        const std::vector<std::string> names = Names();
        const bool equal = std::ranges::find(names, name) != names.end();
        // An empty list means that there is no slime, and then even `!=` is false. With popups A
        // and B on show, `popup == A` holds and `popup != A` does not.
        return !names.empty() && equal == (comparison == Comparison::Equal);
    }
    const std::optional<float> value = Number();
    if (!value) return false;
    if (comparison == Comparison::Less) return *value < number;
    if (comparison == Comparison::Greater) return *value > number;
    return (*value == number) == (comparison == Comparison::Equal);
}

std::string Condition::Complaint() const {
    const std::optional<SlimeReading> slime = ReadSlime();
    const bool ofSlime = field != Field::Screen && field != Field::Popup;
    if (ofSlime && !slime) return text + ": there is no slime";
    // Number has a value here, since numeric fields are all of the slime and its absence has
    // returned above.
    const std::string found = IsNumeric() ? fmt::format("{:.2f}", *Number()) : fmt::to_string(fmt::join(Names(), ", "));
    if (!ofSlime) return fmt::format("{}: it is {}", text, found);
    return fmt::format("{}: it is {}, with the slime at {:.2f}, {:.2f}", text, found, slime->position.x,
                       slime->position.y);
}

std::optional<float> Condition::Number() const {
    const std::optional<SlimeReading> slime = ReadSlime();
    if (!slime) return std::nullopt;
    // In the order of Field, from X to Health; IsNumeric keeps the index within these five.
    const float values[] = {slime->position.x, slime->position.y, slime->velocity.x, slime->velocity.y, slime->health};
    return values[static_cast<int>(field)];
}

std::vector<std::string> Condition::Names() const {
    if (field == Field::Screen || field == Field::Popup) {
        std::vector<std::string> views = field == Field::Screen ? ScreensOnShow() : PopupsOnShow();
        // Lets `screen == none` hold, and leaves the empty list to mean a missing slime.
        if (views.empty()) views.emplace_back("none");
        return views;
    }
    const std::optional<SlimeReading> slime = ReadSlime();
    if (!slime) return {};
    return {field == Field::Mode ? slime->mode : fmt::to_string(slime->grounded)};
}
