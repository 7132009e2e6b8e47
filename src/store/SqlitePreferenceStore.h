#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "store/MemoryPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

// The preference store in the player's data folder: one SQLite file, read whole into memory when opened.
// Reads come from memory; writes wait in memory until Commit or Flush writes them in one transaction, so a
// crash at any moment leaves the file holding either the previous commit or the new one. A commit goes to
// the write-ahead log without waiting for the disk; a flush also waits until the disk holds the log, this
// commit and every one before it.
//
// The destructor does not flush. The game flushes on pause and on quit, when its state is whole; a flush
// from a destructor could make a half-done update durable (say, while unwinding from an error) and could
// not report failure. Changes still unflushed when the store ends are counted in a warning.
class SqlitePreferenceStore : public PreferenceStore {
public:
    struct OpenResult {
        // Null when the file can be neither opened nor created; error then says why.
        std::unique_ptr<SqlitePreferenceStore> store;
        std::string error;
        // Where an unreadable file was moved before a new empty one was started, so the player can be told;
        // empty when nothing was moved.
        std::filesystem::path damagedFileKeptAs;
    };

    // Opens the file, creating it and its folder when missing. A file that is not a healthy preference file
    // (not a database, damaged, another schema) is never overwritten: it is moved aside, with its journal, to
    // "<name>.damaged-YYYYMMDD-HHMMSS" (plus "-2", "-3", ... when taken) and a warning names both paths.
    // A file that cannot be read for other reasons (permissions, locked) is left alone and reported as an error.
    static OpenResult Open(const std::filesystem::path& file);
    // Reads a copy of a preference file (a backup) without writing to it or moving it: nothing, with the
    // reason, when it cannot be opened, is damaged or holds a value that is not of its kind.
    static std::optional<MemoryPreferenceStore> ReadCopy(const std::filesystem::path& file, std::string& error);
    // The longest path of a file SQLite opens, in bytes, once made absolute and its links followed.
    static std::size_t LongestPath();

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    bool HasKey(const std::string& key) const override;

    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void DeleteKey(const std::string& key) override;

    // Writes every change since the last successful flush or commit in one transaction, and waits for the
    // disk. When that fails, nothing of it reaches the file, the error is logged and the changes stay pending
    // for the next flush.
    void Flush() override;
    // The same without waiting for the disk. A file that cannot keep a write-ahead log flushes instead: its
    // rollback journal is safe against a power cut only when every commit waits.
    void Commit() override;

    // The copy is "<name>.not-loaded-YYYYMMDD-HHMMSS" (plus "-2", ... when taken); asked again before the
    // next flush, it is the same copy.
    std::filesystem::path KeepCopyAside() override;
    // Writes a copy of the file as of the last successful flush to the target, atomically: into a
    // temporary file beside it, made durable, then renamed. Empty, or why not.
    std::string WriteSnapshot(const std::filesystem::path& target) const;
    // The same, to a free "<name>.<why>-YYYYMMDD-HHMMSS" (plus "-2", ... when taken) beside the file;
    // returns its path, or an empty one with the reason.
    std::filesystem::path WriteCopyAside(std::string_view why, std::string& error) const;

    // Keys changed or deleted since the last successful flush or commit.
    std::size_t PendingChangeCount() const { return changedKeys.size(); }
    const std::filesystem::path& File() const { return file; }
    // What the store holds now, written or still waiting for the next commit.
    const MemoryPreferenceStore& Held() const { return values; }

    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

private:
    SqlitePreferenceStore(std::filesystem::path file, Database database);

    enum class AttemptOutcome { Opened, Damaged, Failed };
    struct Attempt;
    static Attempt TryOpen(const std::filesystem::path& file);

    void Change(const std::string& key, PreferenceValue value);
    void Write(bool waitForDisk);
    // Empty when every change was written and committed; otherwise SQLite's reason.
    std::string WriteChanges();
    // Empty when the disk holds every commit so far; otherwise SQLite's reason.
    std::string WaitForDisk();

    std::filesystem::path file;
    std::filesystem::path keptAside;  // the copy kept since the last flush, if any
    MemoryPreferenceStore values;
    std::set<std::string, std::less<>> changedKeys;
    Database database;
    bool writeAheadLog = false;
    bool commitsNotOnDisk = false;  // committed since the disk last held everything
    Statement syncEveryCommit;
    Statement syncAtCheckpoints;
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement upsert;
    Statement remove;
};
