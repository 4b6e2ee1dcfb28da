#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Straight (not premultiplied) colour, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "rrggbb" or "rrggbbaa", with or without '#', or a common name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    std::array<std::uint8_t, 4> Bytes() const;
    /// "RRGGBB", without the alpha.
    std::string Hex() const;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
