/*
 * Makes a uniquely named folder in the system's temporary directory, writes files into it and
 * deletes it along with the object.
 */
#include "common/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "voruz-XXXXXX") {
    // mkdtemp replaces the X's in place, so `path` holds the real name from here on.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::string& relative, const std::string& content) const {
    const fs::path file = fs::path(path) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}
