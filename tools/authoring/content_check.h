#pragma once

#include <string>
#include <vector>

struct ContentReport {
    int files = 0;
    /// Each names its file.
    std::vector<std::string> faults;
};

/// Loads every file below the running engine's asset folders, strictly, and holds the templates to the game's rules. It
/// goes on past faults.
ContentReport CheckContent(const std::vector<std::string>& assetFolders);
