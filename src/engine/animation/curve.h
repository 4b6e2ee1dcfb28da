#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

/// A value that changes with time. It holds still before its first key and after its last.
template <class V>
struct Curve {
    struct Key {
        float time;
        V value;
    };

    /// `ease` shapes the way from each key to the next.
    V At(float time, Ease ease = Ease::Linear) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *std::prev(next);
        if (next == keys.end()) return last.value;
        return Lerp(last.value, next->value, Evaluate(ease, (time - last.time) / (next->time - last.time)));
    }

    /// The value of the last key that has been reached.
    const V& Held(float time) const {
        return std::prev(std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Key::time))->value;
    }

    /// One at least, in rising order of time.
    std::vector<Key> keys;
};

}  // namespace engine
