#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;

/// A set of scene layers. Authored as a list of the names that the project settings give them.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
