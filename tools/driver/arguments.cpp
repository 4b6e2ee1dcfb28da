/*
 * Takes a command apart word by word from a view that shrinks from the left. The constructor cuts
 * off the comment and the outer spaces, and Word trims again after each word, so an empty `rest`
 * means that no words are left. The typed readers take their word through Word and throw a
 * UsageError if it does not fit, by which time the word is already gone.
 */
#include "driver/arguments.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>

namespace {

constexpr std::string_view kSpace = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // In blank text nothing is found, and the minimum turns that npos into the full length. The
    // next line then has npos + 1, which wraps to 0 and gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string_view WithoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The space before it matters: `a#b` stays whole, while `a #b` is cut after the space.
        if (line[i] == '#' && (i == 0 || kSpace.find(line[i - 1]) != std::string_view::npos)) return line.substr(0, i);
    }
    return line;
}

template <class T>
T Parse(const std::string& word, std::string_view what, std::string_view kind, T least, T most) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so `5x` is refused although 5 can be read from it. NaN
    // parses as a number but fails the range tests.
    if (error == std::errc() && end == word.data() + word.size() && value >= least && value <= most) return value;
    throw UsageError(fmt::format("{} must be a {} from {} to {}, not '{}'", what, kind, least, most, word));
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(WithoutComment(line))) {}

std::string_view Arguments::Peek() const {
    return rest.substr(0, rest.find_first_of(kSpace));
}

std::string Arguments::Word(std::string_view what) {
    if (AtEnd()) throw UsageError(fmt::format("{} is missing", what));
    const std::string_view word = Peek();
    rest = Trimmed(rest.substr(word.size()));
    return std::string(word);
}

std::string Arguments::Rest(std::string_view what) {
    // At the end, Word is called just for the error that it throws.
    return AtEnd() ? Word(what) : std::string(std::exchange(rest, {}));
}

double Arguments::Number(std::string_view what, double least, double most) {
    return Parse(Word(what), what, "number", least, most);
}

int Arguments::Integer(std::string_view what, int least, int most) {
    return Parse(Word(what), what, "whole number", least, most);
}

int Arguments::Choice(std::string_view what, std::initializer_list<std::string_view> choices) {
    const std::string word = Word(what);
    const auto* const choice = std::ranges::find(choices, word);
    // Callers cast this index to an enum or look it up in an array, so their lists must be in
    // matching order.
    if (choice != choices.end()) return static_cast<int>(choice - choices.begin());
    throw UsageError(fmt::format("{} must be one of {}, not '{}'", what, fmt::join(choices, " "), word));
}

bool Arguments::Accept(std::string_view word) {
    if (Peek() != word) return false;
    Word(word);
    return true;
}

void Arguments::End() const {
    if (!AtEnd()) throw UsageError(fmt::format("'{}' is too much", rest));
}
