/*
 * Turns the key text of one map entry into a curve time that keeps the order Curve's search relies
 * on.
 */
#include "engine/animation/curve_codec.h"

#include <charconv>
#include <cmath>

namespace engine {

float ReadKeyTime(const DataNode& entry, float previous) {
    const std::string& text = entry.Key();
    float time = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(time) || time < 0) {
        entry.Fail("expected a time of 0 or more, not '" + text + "'");
    }
    // ReadCurve passes -1 before the first key, so 0 passes there; a repeated time fails.
    if (time <= previous) entry.Fail("the keys of a curve must come in the order of their times");
    return time;
}

}  // namespace engine
