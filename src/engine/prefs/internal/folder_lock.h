#pragma once

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

/// Claims a folder among the copies of this program, without waiting. The claim ends with the process, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          heldElsewhere(descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}
    ~FolderLock() {
        if (descriptor >= 0) close(descriptor);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool HeldElsewhere() const { return heldElsewhere; }

private:
    int descriptor;
    bool heldElsewhere;
};

}  // namespace engine
