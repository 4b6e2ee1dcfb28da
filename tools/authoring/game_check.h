#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ObjectTemplate;
}

/// Finds what loads without error but cannot be played: faults in levels, in their list, in the slime, and in the
/// layers of what it touches. A level is what a LevelsManager lists, or a template right in the folder Levels.
/// Each fault names its file.
std::vector<std::string> CheckGameRules(const std::vector<std::shared_ptr<engine::ObjectTemplate>>& templates);
