/*
 * Claims a home folder with a non-blocking flock on a file inside it, then writes its own process
 * id there for a later claimant to report. The constructor makes the folder, opens, locks, probes
 * and writes, in that order, and a step that fails throws through `refuse`.
 */
#include "devserver/state/HomeLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/base/Format.h"

namespace drel::server {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const std::string& folder, const std::string& why) {
    throw std::runtime_error(strf("the home %s %s; name another with --home DIR", folder, why));
}

// The process that the lock file names, as "process 123 (drel)"; the file says nothing else.
std::string holderIn(const fs::path& lock) {
    // Stays 0 when the file can't be read or is still empty, as a new one is between its holder's
    // locking and writing.
    long pid = 0;
    std::ifstream(lock) >> pid;
    if (pid <= 0) return "another process";
    std::string name;
    std::getline(std::ifstream(strf("/proc/%d/comm", pid)), name);
    return name.empty() ? strf("process %d", pid) : strf("process %d (%s)", pid, name);
}

// A file that can be made there and taken away again; the lock file may be writable in a folder that isn't.
bool canWriteIn(const fs::path& folder) {
    std::string probe = (folder / ".writable-XXXXXX").string();
    const int made = mkstemp(probe.data());
    if (made < 0) return false;
    close(made);
    return unlink(probe.c_str()) == 0;
}

}  // namespace

HomeLock::HomeLock(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) refuse(folder, "can't be made (" + error.message() + ")");
    const fs::path lock = fs::path(folder) / kFileName;
    // Opened without O_TRUNC, since the file may hold the id of the process that has the lock,
    // which `holderIn` reads. O_CLOEXEC keeps a program executed from here from inheriting the
    // lock.
    file_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0) refuse(folder, strf("can't be written (%s)", std::strerror(errno)));
    if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
        // Read before `close`, which may set errno anew; the close is by hand because a
        // constructor that throws runs no destructor.
        const int why = errno;
        close(file_);
        if (why != EWOULDBLOCK) refuse(folder, strf("can't be locked (%s)", std::strerror(why)));
        refuse(folder, "is in use by " + holderIn(lock));
    }
    const std::string pid = strf("%d\n", getpid());
    if (!canWriteIn(folder) || ftruncate(file_, 0) != 0 || pwrite(file_, pid.data(), pid.size(), 0) < 0) {
        const int why = errno;
        close(file_);
        refuse(folder, strf("can't be written (%s)", std::strerror(why)));
    }
}

HomeLock::~HomeLock() { close(file_); }

}  // namespace drel::server
