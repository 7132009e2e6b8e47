/*
 * Replaces a file in a fixed order: sync the new contents, rename over the target, sync the folder
 * holding the name.
 */
#include "platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

std::string Sync(const std::filesystem::path& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) {
        return "cannot open " + path.string() + ": " + std::strerror(errno);
    }
    const int synced = ::fsync(descriptor);
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(descriptor);
    return synced == 0 ? "" : "cannot sync " + path.string() + ": " + std::strerror(error);
}

}  // namespace

std::string DurableFile::SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    return Sync(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
}

std::string DurableFile::Commit(const std::filesystem::path& written, const std::filesystem::path& target) {
    if (std::string failure = Sync(written, O_RDONLY); !failure.empty()) {
        return failure;
    }
    std::error_code error;
    std::filesystem::rename(written, target, error);
    if (error) {
        return "cannot rename " + written.string() + " to " + target.string() + ": " + error.message();
    }
    // A failure here is reported although the target already holds the new file.
    return SyncFolder(target.parent_path());
}
