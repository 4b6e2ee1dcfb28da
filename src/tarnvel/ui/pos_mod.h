#pragma once

namespace Tarnvel {

/// The remainder from 0 to m - 1, also for a negative x. m is positive.
constexpr int PosMod(int x, int m) {
    return (x % m + m) % m;
}

}  // namespace Tarnvel
