/*
 * Evaluates colour and alpha as two separate tracks and joins them at the end. Interpolate
 * searches by bisection, so it relies on the ascending order that Describe's check demands.
 */
#include "engine/render/color_gradient.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace engine {
namespace {

template <class Key, class Value>
Value Interpolate(const std::vector<Key>& keys, Value Key::*value, float time) {
    // The first key later than the time. The one before it is then at or before the time, so the
    // two times differ and the division below cannot be by zero. Keys at 0.2 and 0.6 give 0.25 at
    // time 0.3.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().*value;
    if (after == keys.end()) return keys.back().*value;
    const Key& before = after[-1];
    return Lerp(before.*value, (*after).*value, (time - before.time) / (after->time - before.time));
}

}  // namespace

void ColorGradient::ColorKey::Describe(Fields<ColorKey>& fields) {
    fields.Add("color", &ColorKey::color);
    fields.Add("time", &ColorKey::time).Range(0, 1);
}

void ColorGradient::AlphaKey::Describe(Fields<AlphaKey>& fields) {
    fields.Add("alpha", &AlphaKey::alpha).Range(0, 1);
    fields.Add("time", &AlphaKey::time).Range(0, 1);
}

void ColorGradient::Describe(Fields<ColorGradient>& fields) {
    fields.Add("colorKeys", &ColorGradient::colorKeys);
    fields.Add("alphaKeys", &ColorGradient::alphaKeys);
    fields.Check([](const ColorGradient& gradient) {
        // Equal times pass, and make a hard step: at that time the last of the equal keys counts.
        const bool ascending = std::ranges::is_sorted(gradient.colorKeys, {}, &ColorKey::time) &&
                               std::ranges::is_sorted(gradient.alphaKeys, {}, &AlphaKey::time);
        return ascending ? "" : "the keys must be in ascending time";
    });
}

Color ColorGradient::Evaluate(float time) const {
    const Color color = colorKeys.empty() ? Color{} : Interpolate(colorKeys, &ColorKey::color, time);
    return alphaKeys.empty() ? color : color.WithAlpha(Interpolate(alphaKeys, &AlphaKey::alpha, time));
}

}  // namespace engine
