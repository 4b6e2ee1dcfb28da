#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DriverOptions {
    /// A fresh temporary one if empty.
    std::string dataFolder;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::uint32_t seed = 0;
    /// "KEY=VALUE", stored before the start: a whole number as an integer, all else as text.
    std::vector<std::string> prefs;
    /// "prologue" or "C-N": plays through the menu and hands over at that level's first frame.
    std::string level;
    /// Frames that pass after each `until` has come true.
    int lag = 0;

    /// Searched before the shipped assets.
    std::vector<std::string> assetFolders;
    /// A template or scene to start with, in place of the project's first scene.
    std::string start;
};
