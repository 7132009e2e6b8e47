/*
 * Takes the folder's lock in the two ways it is offered, for a game and alone, and checks who is
 * refused and who waits. A second game or a lock alone is turned away while a game runs, whereas a
 * game that meets a lock taken alone waits for its release. Destroying the lock object is what
 * releases it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/DataFolderLock.h"
#include "store/TemporaryDirectory.h"

namespace {

// Each lock taken here opens the lock files anew, as another process would: the system's locks then
// keep them apart as they keep two processes apart.
struct Taken {
    // Null when the lock was refused; the flag then tells whether a running game is the reason.
    std::unique_ptr<DataFolderLock> lock;
    bool running = false;
    std::string error;
};

Taken ForGame(const std::filesystem::path& folder) {
    Taken taken;
    taken.lock = DataFolderLock::ForGame(folder, taken.running, taken.error);
    return taken;
}

Taken Alone(const std::filesystem::path& folder) {
    Taken taken;
    taken.lock = DataFolderLock::Alone(folder, taken.running, taken.error);
    return taken;
}

TEST(DataFolderLockTest, OneGameAtATimeHoldsTheFolderAndNothingIsPutBackBesideIt) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a page runs one process, whose file locks hold nothing";
#endif
    const TemporaryDirectory folder;
    Taken first = ForGame(folder.Path());
    ASSERT_NE(first.lock, nullptr) << first.error;

    const Taken second = ForGame(folder.Path());
    EXPECT_EQ(second.lock, nullptr);
    EXPECT_TRUE(second.running) << "refused because a game runs: " << second.error;
    const Taken restore = Alone(folder.Path());
    EXPECT_EQ(restore.lock, nullptr);
    EXPECT_TRUE(restore.running);

    first.lock.reset();  // the first game ends
    const Taken next = ForGame(folder.Path());
    EXPECT_NE(next.lock, nullptr) << next.error;
}

TEST(DataFolderLockTest, AGameStartedWhileABackupIsPutBackWaitsForItRatherThanBeingRefused) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a page runs one process, whose file locks hold nothing";
#endif
    const TemporaryDirectory folder;
    Taken restore = Alone(folder.Path());
    ASSERT_NE(restore.lock, nullptr) << restore.error;

    // Set after the result is stored, and atomic because this thread reads it while the other may
    // write. The result itself is read after the join.
    std::atomic<bool> started = false;
    Taken game;
    std::thread starting([&] {
        game = ForGame(folder.Path());
        started = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // This check does not end the test when it fails: returning early would destroy a thread not
    // yet joined, which ends the whole process.
    EXPECT_FALSE(started) << "the game waits while the backup is put back";
    restore.lock.reset();
    starting.join();
    EXPECT_NE(game.lock, nullptr) << game.error;
    EXPECT_FALSE(game.running);
}

}  // namespace
