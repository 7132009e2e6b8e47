#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int OpenLockFile(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / DataFolderLock::fileName;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
    }
    return descriptor;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::ForGame(const std::filesystem::path& folder, std::string& error) {
    const int descriptor = OpenLockFile(folder, error);
    if (descriptor < 0) {
        return nullptr;
    }
    int locked = 0;
    do {
        locked = ::flock(descriptor, LOCK_SH);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        error = std::string("cannot lock the data folder: ") + std::strerror(errno);
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(descriptor));
}

std::unique_ptr<DataFolderLock> DataFolderLock::Alone(const std::filesystem::path& folder, bool& running,
                                                      std::string& error) {
    running = false;
    const int descriptor = OpenLockFile(folder, error);
    if (descriptor < 0) {
        return nullptr;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        running = errno == EWOULDBLOCK;
        if (!running) {
            error = std::string("cannot lock the data folder: ") + std::strerror(errno);
        }
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(descriptor));
}

DataFolderLock::~DataFolderLock() {
    ::close(descriptor);  // closing lets go of the lock
}
