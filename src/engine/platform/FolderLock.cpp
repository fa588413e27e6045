#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace engine::platform {

std::unique_ptr<FolderLock> FolderLock::Claim(const std::filesystem::path& folder, const std::string& name,
                                              std::chrono::milliseconds wait, Status& status) {
    const std::string file = (folder / name).string();
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        status = Status::NoLockFile;
        return nullptr;
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            status = Status::Held;
            return std::unique_ptr<FolderLock>(new FolderLock(fd));
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks: the folder is used unclaimed, as before.
            ::close(fd);
            status = Status::NoLockFile;
            return nullptr;
        }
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
