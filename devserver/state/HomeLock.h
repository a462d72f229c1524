// Keeps a home folder to one process at a time, so that two games or servers never save over each other's records.
#pragma once

#include <string>

namespace drel::server {

class HomeLock {
public:
    static constexpr const char* kFileName = "lock";

    // Makes the folder if need be, and holds it until destroyed. The hold is the kernel's lock on a file there, which
    // ends with the process however it ends, so a lock left by a killed process is taken over. Throws, in one line
    // that names the folder and says how to name another, when the folder can't be made or written, or when another
    // process holds it; then nothing in it is changed.
    explicit HomeLock(const std::string& folder);
    ~HomeLock();
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;

private:
    int file_ = -1;
};

}  // namespace drel::server
