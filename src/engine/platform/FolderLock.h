#pragma once
// FolderLock: an exclusive claim of this process on a folder, held while anyone in the process
// holds it (and let go when the process ends, however it ends), so that only one process at a
// time uses the folder's data. A lock file in the folder carries the claim; another process
// asking for it waits up to its `wait` and is then refused. Within the process the claim is
// shared: a second Claim of the same folder gives the same lock.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::platform {

class FolderLock {
public:
    enum class Status { Held, InUse, NoLockFile };

    // Claims `folder` through the file `name` in it. NoLockFile: the file cannot be made or
    // opened (a read-only folder, where nothing can be written anyway) or the file system has
    // no locks; the folder is then used without a claim.
    static std::shared_ptr<FolderLock> Claim(const std::filesystem::path& folder, const std::string& name,
                                             std::chrono::milliseconds wait, Status& status);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine::platform
