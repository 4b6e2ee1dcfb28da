#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

/// The number that the whole of `text` spells, or none. `options` go on to std::from_chars: a base, or a format.
template <class Number, class... Options>
std::optional<Number> ParseNumber(std::string_view text, Options... options) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, options...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace engine
