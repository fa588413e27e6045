/*
 * A non-blocking flock on the lock file carries the claim, retried until the wait runs out. Claim
 * first looks in Held for a lock this process already has, and the destructor gives the claim up
 * by closing the file. Held has no mutex of its own.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <thread>

namespace engine::platform {

namespace {
// The claims this process holds, by lock file.
std::map<std::string, std::weak_ptr<FolderLock>>& Held() {
    // Weak pointers, so the map does not prolong a claim; an expired entry is overwritten by the
    // next one.
    static std::map<std::string, std::weak_ptr<FolderLock>> held;
    return held;
}
}  // namespace

std::shared_ptr<FolderLock> FolderLock::Claim(const std::filesystem::path& folder, const std::string& name,
                                              std::chrono::milliseconds wait, Status& status) {
    std::error_code ec;
    // Different spellings of one folder must reach the same entry, because a second open of the
    // file would conflict with this process's own flock.
    std::string file = std::filesystem::weakly_canonical(folder / name, ec).string();
    if (ec || file.empty()) file = (folder / name).string();
    if (auto mine = Held()[file].lock()) {
        status = Status::Held;
        return mine;
    }
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock needs no write access, so an existing file that cannot be written still serves.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        status = Status::NoLockFile;
        return nullptr;
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            status = Status::Held;
            std::shared_ptr<FolderLock> lock(new FolderLock(fd));
            Held()[file] = lock;
            return lock;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks: the folder is used unclaimed, as before.
            ::close(fd);
            status = Status::NoLockFile;
            return nullptr;
        }
        // Checked after an attempt, so a wait of 0 still tries once.
        if (std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(fd);
    status = Status::InUse;
    return nullptr;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the file lets the claim go
}

}  // namespace engine::platform
