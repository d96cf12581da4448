// A lock on a folder, held for the life of the object: whoever holds it first keeps it until it
// ends (or its process does), and any other holder that asks for the same folder meanwhile, in
// this process or another, is refused. It creates no file, so a read-only folder or a folder
// that is missing its files is locked all the same.
#pragma once

#include <filesystem>

namespace runtime {

class FolderLock {
public:
    // Asks for the lock without waiting.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }
    // Whether another holder has the lock (false when the folder could not be asked at all).
    bool refused() const { return refused_; }

private:
    int fd_ = -1;
    bool held_ = false;
    bool refused_ = false;
};

} // namespace runtime
