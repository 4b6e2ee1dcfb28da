#pragma once

#include <string>

/// A path below the project's root, such as "assets" or "tests/assets".
std::string ProjectPath(const std::string& relative);

/// A fresh folder that is removed with all its content.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }
    /// Writes a file below it, making the folders on the way.
    void Write(const std::string& relative, const std::string& content) const;

private:
    std::string path;
};
