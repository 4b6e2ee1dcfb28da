#pragma once

namespace Tarnvel {

/// A component class's place in the order of creation hooks, which it reports as its WakeOrder. Lower comes first.
struct ScriptOrder {
    int order = 0;
};

}  // namespace Tarnvel
