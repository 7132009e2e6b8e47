/*
 * Checks which operations of the preference store make SQLite wait for the disk. SyncCounter
 * registers itself as SQLite's default file system, passes each file call on to the real one and
 * counts the sync requests on the way. The test opens a store through it, runs a fixed series of
 * commits and flushes, and takes the count after each. The counter has to be built before the
 * store is opened and must outlive its connections, since SQLite keeps pointers into it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>

#include "store/SqlitePreferenceStore.h"
#include "store/TemporaryDirectory.h"

namespace {

// Stands between SQLite and its default file system while it lives, counting the syncs SQLite asks
// for: the moments it waits for the disk.
class SyncCounter {
public:
    SyncCounter() {
        base = sqlite3_vfs_find(nullptr);
        // The copy keeps the base's own functions for whatever is not replaced below, such as
        // deleting files or reading the time.
        counting = *base;
        counting.zName = "sync-counter";
        // SQLite allocates this many bytes for each open file: the CountedFile first, the base's
        // own file object right behind it. With 8-byte pointers the base's part starts at byte 16.
        counting.szOsFile = static_cast<int>(sizeof(CountedFile)) + base->szOsFile;
        counting.pAppData = this;
        // Lambdas without captures convert to the plain C function pointers SQLite expects, so the
        // counter has to arrive through pAppData.
        counting.xOpen = [](sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
            auto& counter = *static_cast<SyncCounter*>(vfs->pAppData);
            auto& counted = *reinterpret_cast<CountedFile*>(file);
            counted.counter = &counter;
            // The base is handed itself, not the copy, because the copy's pAppData now points to
            // the counter.
            const int opened = counter.base->xOpen(counter.base, name, Inner(file), flags, outFlags);
            // SQLite calls xClose whenever pMethods is set, even after a failed open. Copying the
            // base's null keeps it from closing a file the base never set up.
            counted.header.pMethods = Inner(file)->pMethods ? &counter.methods : nullptr;
            return opened;
        };
        // The entries are matched by position, so their order must follow sqlite3_io_methods.
        // Version 3 tells SQLite that the shared memory and fetch entries are present, and the
        // base's files must provide them too.
        methods = {
            3,
            [](sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); },
            [](sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
                return Inner(f)->pMethods->xRead(Inner(f), out, amount, offset);
            },
            [](sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
                return Inner(f)->pMethods->xWrite(Inner(f), in, amount, offset);
            },
            [](sqlite3_file* f, sqlite3_int64 size) { return Inner(f)->pMethods->xTruncate(Inner(f), size); },
            [](sqlite3_file* f, int flags) {
                // Counted before the call goes on, so a sync that fails counts as well. It makes
                // no difference which file is synced, the database or one SQLite keeps beside it.
                ++reinterpret_cast<CountedFile*>(f)->counter->syncs;
                return Inner(f)->pMethods->xSync(Inner(f), flags);
            },
            [](sqlite3_file* f, sqlite3_int64* size) { return Inner(f)->pMethods->xFileSize(Inner(f), size); },
            [](sqlite3_file* f, int lock) { return Inner(f)->pMethods->xLock(Inner(f), lock); },
            [](sqlite3_file* f, int lock) { return Inner(f)->pMethods->xUnlock(Inner(f), lock); },
            [](sqlite3_file* f, int* out) { return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out); },
            [](sqlite3_file* f, int op, void* arg) { return Inner(f)->pMethods->xFileControl(Inner(f), op, arg); },
            [](sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); },
            [](sqlite3_file* f) { return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f)); },
            [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
                return Inner(f)->pMethods->xShmMap(Inner(f), region, size, extend, out);
            },
            [](sqlite3_file* f, int offset, int count, int flags) {
                return Inner(f)->pMethods->xShmLock(Inner(f), offset, count, flags);
            },
            [](sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); },
            [](sqlite3_file* f, int remove) { return Inner(f)->pMethods->xShmUnmap(Inner(f), remove); },
            [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return Inner(f)->pMethods->xFetch(Inner(f), offset, amount, out);
            },
            [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return Inner(f)->pMethods->xUnfetch(Inner(f), offset, page);
            },
        };
        // The 1 makes this the default, so a connection opened without naming a file system goes
        // through the counter.
        sqlite3_vfs_register(&counting, 1);
    }
    // Makes the base the default again, so later connections no longer reach this object. Those
    // opened through it must be closed by now.
    ~SyncCounter() {
        sqlite3_vfs_unregister(&counting);
        sqlite3_vfs_register(base, 1);
    }
    // Copying is ruled out because SQLite and the open files hold the addresses of this object,
    // its counting and its methods.
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;

    // The syncs since the last look.
    int Take() { return std::exchange(syncs, 0); }

private:
    // The header must stay the first member: SQLite sees just a sqlite3_file pointer, which the
    // functions above cast back to this type.
    struct CountedFile {
        sqlite3_file header;
        SyncCounter* counter;
    };
    // Steps over the CountedFile to the base's file object, matching the size reserved through
    // szOsFile.
    static sqlite3_file* Inner(sqlite3_file* file) {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(CountedFile));
    }

    sqlite3_vfs* base = nullptr;
    sqlite3_vfs counting{};
    sqlite3_io_methods methods{};
    int syncs = 0;
};

TEST(StoreSync, CommitsLeaveTheDiskAloneAndFlushesWaitForItWithEverythingBefore) {
    TemporaryDirectory directory;
    const std::filesystem::path file = directory.Path() / "prefs.sqlite";
    // Declared before the stores and after the directory: locals are destroyed in reverse, so the
    // connections close first, then the counter goes, then the folder.
    SyncCounter disk;
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(opened.store) << opened.error;
    SqlitePreferenceStore& store = *opened.store;
    // Drops the syncs made while opening, which would otherwise be charged to the first step.
    disk.Take();

    struct Step {
        const char* what;
        void (*act)(SqlitePreferenceStore&);
        bool waitsForTheDisk;
    };
    // The steps share one store and their order matters. The commit of Lvl leaves something
    // unsynced, so the next Flush waits although it brings nothing new; the Flush after that finds
    // nothing and must not sync.
    const Step steps[] = {
        {"a truck's save",
         [](SqlitePreferenceStore& s) {
             s.SetString("Save", "120=0=0=1,");
             s.Commit();
         },
         false},
        {"the next truck's",
         [](SqlitePreferenceStore& s) {
             s.SetString("Save", "180=0=0=1,");
             s.Commit();
         },
         false},
        {"a pause's save",
         [](SqlitePreferenceStore& s) {
             s.SetString("Save", "240=0=0=1,");
             s.Flush();
         },
         true},
        {"a truck's save after it",
         [](SqlitePreferenceStore& s) {
             s.SetInt("Lvl", 2);
             s.Commit();
         },
         false},
        {"a pause with nothing new still waits for the commit before", [](SqlitePreferenceStore& s) { s.Flush(); },
         true},
        {"then nothing is left to wait for", [](SqlitePreferenceStore& s) { s.Flush(); }, false},
        {"a commit of nothing", [](SqlitePreferenceStore& s) { s.Commit(); }, false},
    };
    for (const Step& step : steps) {
        step.act(store);
        EXPECT_EQ(store.PendingChangeCount(), 0u) << step.what;
        if (step.waitsForTheDisk) {
            // The number of syncs in one flush is left open; at least one is required. Take also
            // resets the count for the next step.
            EXPECT_GT(disk.Take(), 0) << step.what;
        } else {
            EXPECT_EQ(disk.Take(), 0) << step.what;
        }
    }

    // A second connection while the first is still open, so the values must come from the database
    // and not from the first store's memory.
    SqlitePreferenceStore::OpenResult reopened = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_EQ(reopened.store->GetString("Save"), "240=0=0=1,");
    EXPECT_EQ(reopened.store->GetInt("Lvl"), 2) << "a commit is read back like a flush";
}

}  // namespace
