#pragma once
// FolderLock: an exclusive claim on a folder, held from creation until it is destroyed (or the
// process ends, however it ends), so that only one process at a time uses the folder's data.
// A lock file in the folder carries the claim; another process asking for it waits up to its
// `wait` and is then refused.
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
    static std::unique_ptr<FolderLock> Claim(const std::filesystem::path& folder, const std::string& name,
                                             std::chrono::milliseconds wait, Status& status);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine::platform
