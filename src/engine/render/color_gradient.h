#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"

namespace engine {

/// Colour and alpha along a time from 0 to 1, each with keys of its own in ascending time:
/// `{colorKeys: [{time: 0, color: ff0000}, {time: 1, color: 0000ff}], alphaKeys: [{time: 0, alpha: 1}]}`.
struct ColorGradient {
    struct ColorKey {
        static void Describe(Fields<ColorKey>& fields);
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        static void Describe(Fields<AlphaKey>& fields);
        float alpha = 1;
        float time = 0;
    };

    static void Describe(Fields<ColorGradient>& fields);

    /// Beyond the outermost keys, their values hold. Without colour keys it is white; without alpha keys, the colour
    /// keys' own alpha counts.
    Color Evaluate(float time) const;

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

}  // namespace engine
