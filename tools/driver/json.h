#pragma once

#include <cmath>

#include <nlohmann/json.hpp>

/// Keeps its keys in the order they were added.
using Json = nlohmann::ordered_json;

/// To four decimals, which spares an answer the noise of a float; a whole number is written as one.
inline Json Rounded(double value) {
    const double rounded = std::round(value * 1e4) / 1e4;
    return rounded == std::trunc(rounded) && std::abs(rounded) < 1e15 ? Json(std::llround(rounded)) : Json(rounded);
}
