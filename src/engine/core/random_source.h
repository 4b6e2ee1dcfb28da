#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Pseudo-random numbers that repeat from their seed. The game's generator is `The<RandomSource>()`.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0);
    ~RandomSource();

    /// From 0 to 1, both included.
    float Value();
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to but without `max`; `min` when the range is empty.
    int Range(int min, int max);

private:
    struct Generator;  // keeps <random> out of this header
    std::unique_ptr<Generator> generator;
};

}  // namespace engine
