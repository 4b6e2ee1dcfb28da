#pragma once

#include <cstdlib>

/// A number from the environment, by which the long form of a test is asked for; `usual` in the everyday run.
inline int SoakSetting(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : usual;
}
