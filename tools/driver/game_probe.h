#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

// All that the driver knows of the game itself. What cannot be done throws a std::runtime_error.

struct SlimeReading {
    engine::Vec2 position;
    engine::Vec2 velocity;
    std::string mode;
    float health;
    bool grounded;
    /// The signed area inside its skin over the area at rest.
    float area;
};

std::optional<SlimeReading> ReadSlime();
void HurtSlime(float amount);

/// The names of the view templates on show.
std::vector<std::string> ScreensOnShow();
std::vector<std::string> PopupsOnShow();
/// "interstitial" or "rewarded".
std::optional<std::string> AdOnShow();

/// Every level instance in the scene: "menu", "prologue", "1-2".
std::vector<std::string> LevelsInScene();
/// Stores the progress with which the menu's Play button leads to that level. Called before the first scene loads.
void StoreProgressFor(const std::string& level);
