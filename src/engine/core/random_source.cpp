/*
 * Draws integers from a seeded Mersenne Twister, and floats by scaling those integers.
 */
#include "engine/core/random_source.h"

#include <random>

namespace engine {

struct RandomSource::Generator : std::mt19937 {
    using std::mt19937::mt19937;
};

RandomSource::RandomSource(std::uint32_t seed) : generator(std::make_unique<Generator>(seed)) {}

RandomSource::~RandomSource() = default;

float RandomSource::Value() {
    constexpr int kLargest = 1 << 24;  // as many steps as a float holds exactly
    return static_cast<float>(Range(0, kLargest + 1)) / kLargest;
}

int RandomSource::Range(int min, int max) {
    // Range(0, 3) gives 0, 1 or 2. An empty range draws nothing, so the sequence does not advance.
    return min < max ? std::uniform_int_distribution(min, max - 1)(*generator) : min;
}

}  // namespace engine
