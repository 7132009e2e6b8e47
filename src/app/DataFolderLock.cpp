#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int OpenLockFile(const std::filesystem::path& folder, const char* name, std::string& error) {
    const std::filesystem::path file = folder / name;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
    }
    return descriptor;
}

// Waits for the lock as long as it takes; false, with the reason, when it cannot be had at all.
bool Wait(int descriptor, int operation, std::string& error) {
    int locked = 0;
    do {
        locked = ::flock(descriptor, operation);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        error = std::string("cannot lock the data folder: ") + std::strerror(errno);
    }
    return locked == 0;
}

// Takes the game's lock alone, at once: -1 when another holds it (running set) or it cannot be had.
int TakeGameLock(const std::filesystem::path& folder, bool& running, std::string& error) {
    const int descriptor = OpenLockFile(folder, DataFolderLock::fileName, error);
    if (descriptor < 0) {
        return -1;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        running = errno == EWOULDBLOCK;
        if (!running) {
            error = std::string("cannot lock the data folder: ") + std::strerror(errno);
        }
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::ForGame(const std::filesystem::path& folder, bool& running,
                                                        std::string& error) {
    running = false;
    const int restore = OpenLockFile(folder, restoreFileName, error);
    if (restore < 0) {
        return nullptr;
    }
    if (!Wait(restore, LOCK_SH, error)) {
        ::close(restore);
        return nullptr;
    }
    // No backup is being put back now, nor can one begin: whoever holds the folder is a game.
    const int game = TakeGameLock(folder, running, error);
    ::close(restore);
    if (game < 0) {
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(game, -1));
}

std::unique_ptr<DataFolderLock> DataFolderLock::Alone(const std::filesystem::path& folder, bool& running,
                                                      std::string& error) {
    running = false;
    const int restore = OpenLockFile(folder, restoreFileName, error);
    if (restore < 0) {
        return nullptr;
    }
    // Games hold it only for the moment of their start; another restore, for as long as it takes.
    if (!Wait(restore, LOCK_EX, error)) {
        ::close(restore);
        return nullptr;
    }
    const int game = TakeGameLock(folder, running, error);
    if (game < 0) {
        ::close(restore);
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(game, restore));
}

DataFolderLock::~DataFolderLock() {
    // Closing lets go of a lock. The game's goes first, so that a game waiting to start finds it free.
    ::close(gameLock);
    if (restoreLock >= 0) {
        ::close(restoreLock);
    }
}
