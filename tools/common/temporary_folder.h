#pragma once

#include <string>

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
