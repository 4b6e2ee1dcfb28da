/*
 * Converts colours between text, float channels and 8-bit channels.
 */
#include "engine/core/color.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/parse_number.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"aqua", "00ffff"},    {"black", "000000"},  {"blue", "0000ff"},  {"clear", "00000000"},
        {"green", "00ff00"},   {"grey", "808080"},   {"red", "ff0000"},   {"white", "ffffff"},
        {"magenta", "ff00ff"}, {"orange", "ffa500"}, {"yellow", "ffff00"}};
    for (const auto& [name, digits] : kNames) {
        // The name gives way to its digits, so "red" goes on as "ff0000" through the same checks
        // as typed digits.
        if (text == name) text = digits;
    }
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return {};

    const std::optional<std::uint32_t> parsed = ParseNumber<std::uint32_t>(text, 16);
    if (!parsed) return {};
    // Six digits are shifted up and given an opaque alpha, so "ff0000" becomes 0xff0000ff and red
    // is in the top byte for either length.
    const std::uint32_t bits = text.size() == 6 ? *parsed << 8 | 0xff : *parsed;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::array<std::uint8_t, 4> Color::Bytes() const {
    // Clamping comes first because colour arithmetic can leave 0 to 1: 1.5 gives 255 rather than a
    // wrapped byte.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

std::string Color::Hex() const {
    const auto bytes = Bytes();
    return fmt::format("{:02X}{:02X}{:02X}", bytes[0], bytes[1], bytes[2]);
}

}  // namespace engine
