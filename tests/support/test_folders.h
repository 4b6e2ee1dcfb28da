#pragma once

#include <string>

#include "common/temporary_folder.h"

/// A path below the project's root, such as "assets" or "tests/assets".
std::string ProjectPath(const std::string& relative);
