/*
 * Puts the project folder, a macro that must expand to a string literal, before a relative path.
 */
#include "support/test_folders.h"

std::string ProjectPath(const std::string& relative) {
    return VORUZ_PROJECT_FOLDER "/" + relative;
}
