/*
 * Checks that a saved record the game cannot load in full is copied to a second file before the
 * game's first save replaces it, and that a good record produces no copy. Each run first writes a
 * store file and closes it, then opens the file again as the game's store and plays until a save.
 * The results are read straight from the files with SQLite, so stored types show as well as
 * values.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "persistence/SavedGameFixture.h"
#include "store/SqlitePreferenceStore.h"
#include "store/TemporaryDirectory.h"

namespace {

// A saved game in a store file that is healthy as a file but holds a record the game cannot load whole:
// the first save of the game that starts would overwrite it.
class KeptAsideTest : public SavedGameFixture {
protected:
    std::filesystem::path File() const { return folder.Path() / "prefs.sqlite"; }
    // Writes the store file through a store of its own, as an earlier run of the game would have.
    void WriteFile(const std::function<void(PreferenceStore&)>& write) {
        auto written = SqlitePreferenceStore::Open(File()).store;
        write(*written);
        written->Flush();
    }
    // Points the fixture at the SQLite store before StartGame, so the session plays on the file.
    // The store pointer only borrows; sqlite keeps the ownership.
    void OpenAndPlayUntilTheFirstSave() {
        sqlite = SqlitePreferenceStore::Open(File()).store;
        ASSERT_NE(sqlite, nullptr);
        store = sqlite.get();
        StartGame();
        RunFrames(1);
        FinishChooser();
        RunSeconds(8);  // a truck pays, and the game saves
        GetScene().NotifyPause(true);
    }
    std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            // With write-ahead logging SQLite puts -wal and -shm files beside a database. They
            // would share the copy's prefix, so they are left out and one copy counts once.
            if (entry.path().filename().string().starts_with("prefs.sqlite.not-loaded-") &&
                !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm")) {
                kept.push_back(entry.path());
            }
        }
        return kept;
    }
    // "text:hello", "integer:7" or "missing": a stored value as the file holds it.
    static std::string RawValue(const std::filesystem::path& file, const std::string& key) {
        sqlite3* database = nullptr;
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        // typeof tells a stored number from text with the same digits: the integer 7 gives
        // integer:7 and the string gives text:7. The value itself is fetched as text, which SQLite
        // converts.
        sqlite3_prepare_v2(database, "SELECT typeof(value), value FROM prefs WHERE key = ?1", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string value = "missing";
        if (sqlite3_step(query) == SQLITE_ROW) {
            value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, 0))) + ":" +
                    reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
        }
        sqlite3_finalize(query);
        sqlite3_close(database);
        return value;
    }
    static void Exec(const std::filesystem::path& file, const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    TemporaryDirectory folder;
    std::unique_ptr<SqlitePreferenceStore> sqlite;
};

TEST_F(KeptAsideTest, ARecordThatDidNotLoadWholeIsCopiedAsideBeforeTheGameOverwritesIt) {
    struct Case {
        const char* name;
        // Runs inside the loop, after the folder has been emptied, not while the table is built.
        std::function<void()> write;
        const char* keptRecord;  // the "Save" the copy holds
    };
    const Case cases[] = {
        {"a garbled record", [this] { WriteFile([](PreferenceStore& s) { s.SetString("Save", "hello"); }); },
         "text:hello"},
        {"a record stored as a number", [this] { WriteFile([](PreferenceStore& s) { s.SetInt("Save", 7); }); },
         "integer:7"},
        {"a record whose value is not of its kind",
         [this] {
             WriteFile([](PreferenceStore& s) { s.SetString("Save", "12345=0=0=1,"); });
             // Only the value column is changed, so the rest of the row stays as SetString left it
             // while the value becomes a number.
             Exec(File(), "UPDATE prefs SET value = 42 WHERE key = 'Save'");
         },
         "integer:42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The session goes before the store it plays on, and the store closes the file before the
        // folder is emptied. Where either pointer is still empty, reset does nothing.
        session.reset();
        sqlite.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::remove(entry.path());
        }
        c.write();
        OpenAndPlayUntilTheFirstSave();
        ASSERT_EQ(RawValue(File(), "Save").rfind("text:", 0), 0u) << "the game saved over it";
        EXPECT_NE(RawValue(File(), "Save"), std::string("text:") + c.keptRecord);
        const auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(RawValue(kept[0], "Save"), c.keptRecord) << "the copy holds the record as it was";
        EXPECT_TRUE(log.ContainsFragment(kept[0].string())) << "the log says where";
    }
}

TEST_F(KeptAsideTest, ARecordThatLoadsWholeIsNotCopied) {
    WriteFile([this](PreferenceStore& s) { WriteSavedGameInto(s, Record("100=0=0=1"), "5,", "1,", "2,"); });
    OpenAndPlayUntilTheFirstSave();
    EXPECT_TRUE(KeptAside().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
