#pragma once

#include "tarnvel/events/abstract_event.h"

// How screens and popups ask the GameState for a change.

/// Loads a level behind its title card. An index without a level means the first; until the prologue has been
/// finished, every index means the prologue.
struct LoadLevelEvent final : Tarnvel::AbstractEvent {
    explicit LoadLevelEvent(int index) : Index(index) {}
    int Index;
};

struct LoadMenuEvent final : Tarnvel::AbstractEvent {};

/// Loads the last played level again, and asks for an interstitial.
struct RestartLevelEvent final : Tarnvel::AbstractEvent {};
