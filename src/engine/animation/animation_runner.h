#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class ClipPlayer;

/// Moves on the clip players that have something to do, once a frame.
class AnimationRunner {
public:
    /// It is dropped again when it comes to rest.
    void Add(ClipPlayer& player);
    void Advance();

private:
    std::vector<Ref<ClipPlayer>> players;
};

}  // namespace engine
