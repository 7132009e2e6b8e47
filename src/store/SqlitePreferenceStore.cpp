/*
 * Keeps preferences in memory and saves them to one SQLite file. Opening checks the file, moves a
 * damaged one aside and tries once more, then reads the rows into values and prepares the
 * statements that later saves reuse. Setters change values and note the key in changedKeys; Write
 * turns those keys into one transaction and empties the set only when it succeeds. The flags
 * writeAheadLog and commitsNotOnDisk decide whether a save has to wait for the disk. Copies for
 * backup are made by SQLite from the committed file, so they leave out changes still pending.
 */
#include "store/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <array>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "store/DataFiles.h"
#include "store/PreferenceRows.h"

namespace {

// Long enough to ride out another connection's short write, short enough not to freeze a frame for long.
constexpr int BusyTimeoutMilliseconds = 200;

// The journals that belong to a database file and travel with it; "-shm" only indexes the "-wal" and is
// rebuilt from it.
constexpr std::array<std::string_view, 2> JournalSuffixes{"-wal", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff gives 11, SQLITE_CORRUPT. Only these two codes lead Open to move the file; a busy or
// unreadable file counts as Failed and stays where it is.
bool IsDamage(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs a statement that returns no rows and readies it for the next run; SQLite's reason on failure.
std::string Run(sqlite3* database, sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    // The message is copied before the reset, because SQLite owns the buffer and later calls on
    // the connection may change it.
    std::string failure = result == SQLITE_DONE ? "" : sqlite3_errmsg(database);
    sqlite3_reset(statement);
    // A reset keeps the bound values, so they are cleared separately; otherwise one key's values
    // would still be bound when the statement is used for the next.
    sqlite3_clear_bindings(statement);
    return failure;
}

// The first column of every row as text; SQLITE_DONE or the error that stopped it.
int QueryTexts(sqlite3* database, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
    // Owns the statement before the result is looked at, so every return finalizes it. After a
    // failed prepare raw is null and there is nothing to finalize.
    const SqlitePreferenceStore::Statement statement{raw};
    if (result != SQLITE_OK) {
        return result;
    }
    while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(raw, 0);
        // The text belongs to SQLite and lasts only until the next step, hence the copy. A NULL
        // column becomes an empty string, and rows read before an error stay in the list.
        rows.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    return result;
}

bool IsTaken(const std::filesystem::path& candidate) {
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as taken.
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) {
        return true;
    }
    // A journal left beside an otherwise free name takes that name too: SQLite finds journals by
    // file name and would apply it to the file moved there.
    for (std::string_view suffix : JournalSuffixes) {
        if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(candidate, suffix), error))) {
            return true;
        }
    }
    return false;
}

// Moves the file and its journals to a free "<name>.damaged-<time stamp>[-n]" next to it; returns the new
// path of the file, or sets error and returns an empty path.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path target = DataFiles::DamagedName(file, IsTaken);
    std::error_code failure;
    std::filesystem::rename(file, target, failure);
    // Each journal keeps its suffix after the complete new name, so SQLite still pairs it with the
    // moved file. After the first failure the remaining renames are skipped.
    for (std::string_view suffix : JournalSuffixes) {
        const std::filesystem::path journal = WithSuffix(file, suffix);
        if (!failure && std::filesystem::exists(journal, failure)) {
            std::filesystem::rename(journal, WithSuffix(target, suffix), failure);
        }
    }
    if (!failure) {
        std::filesystem::remove(WithSuffix(file, "-shm"), failure);
    }
    if (failure) {
        error = failure.message();
        return {};
    }
    return target;
}

}  // namespace

// The result of one try at opening. The store is set only when the outcome is Opened; reason is
// for the log and for OpenResult::error.
struct SqlitePreferenceStore::Attempt {
    AttemptOutcome outcome = AttemptOutcome::Failed;
    std::string reason;
    std::unique_ptr<SqlitePreferenceStore> store;
};

// sqlite3_close refuses while statements are unfinalized. The Statement members are declared after
// database in the class, so they are destroyed before it; that order must stay.
void SqlitePreferenceStore::DatabaseCloser::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// Takes over the connection and nothing more. TryOpen still has to fill values, set writeAheadLog
// and prepare the statements before the store can write.
SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file_, Database database_)
    : file(std::move(file_)), database(std::move(database_)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Counts keys, not calls: ten writes to one key make one pending change.
    if (!changedKeys.empty()) {
        Log::Warning(std::to_string(changedKeys.size()) + " preference changes were never flushed to " + file.string());
    }
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::filesystem::path& file) {
    OpenResult result;
    const auto fail = [&](const std::string& reason) {
        result.error = reason;
        Log::Error("Could not open the preference file " + file.string() + ": " + reason);
        return std::move(result);
    };

    std::error_code folderError;
    // A bare file name has no parent path and needs no folder. A folder that already exists is not
    // an error.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), folderError);
    }
    if (folderError) {
        return fail("cannot create the folder " + file.parent_path().string() + ": " + folderError.message());
    }

    Attempt attempt = TryOpen(file);
    if (attempt.outcome == AttemptOutcome::Damaged) {
        std::string moveError;
        // Set before the second try, so the caller learns where the old file went even if starting
        // a new one then fails.
        result.damagedFileKeptAs = MoveAside(file, moveError);
        if (!moveError.empty()) {
            return fail(attempt.reason + ", and it could not be moved aside: " + moveError);
        }
        Log::Warning("The preference file " + file.string() + " could not be read (" + attempt.reason +
                     "); it was kept as " + result.damagedFileKeptAs.string() + " and a new one was started");
        // The old file and its journals are gone from this path, so this creates a new database. A
        // second Damaged is reported as an error instead of moving another file.
        attempt = TryOpen(file);
    }
    if (attempt.outcome != AttemptOutcome::Opened) {
        return fail(attempt.reason);
    }
    result.store = std::move(attempt.store);
    return result;
}

// Checks first and changes later: the switch of journal mode and the new table come only after the
// integrity and schema checks. Every early return closes the connection through its owner, and the
// reason is copied out before that happens.
SqlitePreferenceStore::Attempt SqlitePreferenceStore::TryOpen(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually returns a connection even when opening fails, and it must be closed as well.
    // It is null only when memory for it ran out, which is why the message below has two sources.
    Database database{raw};
    if (opened != SQLITE_OK) {
        return {AttemptOutcome::Failed, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened), nullptr};
    }
    const auto failure = [raw](int code) {
        return Attempt{IsDamage(code) ? AttemptOutcome::Damaged : AttemptOutcome::Failed, sqlite3_errmsg(raw), nullptr};
    };
    // Until the file has proved healthy, closing it must not write a journal back into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(raw, BusyTimeoutMilliseconds);
    // When the system refuses write access SQLite may open the file read-only and still report
    // success, so this has to be asked separately.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        return {AttemptOutcome::Failed, "the file cannot be written", nullptr};
    }

    std::vector<std::string> check;
    // Opening does not read the file; this is the first query that does, so a file that is no
    // database shows up here as SQLITE_NOTADB.
    if (const int result = QueryTexts(raw, "PRAGMA quick_check", check); result != SQLITE_DONE) {
        return failure(result);
    }
    // A healthy file answers with exactly one row, "ok". Otherwise the rows describe problems, and
    // the first becomes the reason.
    if (check != std::vector<std::string>{"ok"}) {
        return {AttemptOutcome::Damaged, "integrity check: " + (check.empty() ? "no answer" : check.front()), nullptr};
    }
    std::vector<std::string> objects;
    if (const int result = QueryTexts(raw, "SELECT count(*) FROM sqlite_schema", objects); result != SQLITE_DONE) {
        return failure(result);
    }
    // A file just created, or one of zero bytes, is a valid database without objects. It counts as
    // new and gets its table below rather than being moved aside as another schema.
    const bool isNew = objects == std::vector<std::string>{"0"};
    if (!isNew) {
        std::vector<std::string> columns;
        const int result =
            QueryTexts(raw, "SELECT name || '/' || pk FROM pragma_table_info('prefs') ORDER BY cid", columns);
        if (result != SQLITE_DONE) {
            return failure(result);
        }
        // Each entry is a column name and its place in the primary key, in table order. A missing
        // table gives no rows and so fails the same comparison. Changing the CREATE TABLE below
        // means changing this list with it.
        if (columns != std::vector<std::string>{"key/1", "kind/0", "value/0"}) {
            return {AttemptOutcome::Damaged, "it holds no preference table", nullptr};
        }
    }

    // Durability: a write-ahead log makes each commit atomic, so a process killed at any moment, even in
    // the middle of a commit, leaves the previous commit or the new one. With synchronous=NORMAL a commit
    // does not wait for the disk (the log is synced at checkpoints), so a power cut can roll back the
    // commits since the last sync, never leave half of one; a flush switches to synchronous=FULL for its
    // commit, which syncs the log with everything in it. A rollback journal is safe against a power cut
    // only with synchronous=FULL, so without the log every commit waits.
    std::vector<std::string> journalMode;
    if (const int result = QueryTexts(raw, "PRAGMA journal_mode=WAL", journalMode); result != SQLITE_DONE) {
        return failure(result);
    }
    const bool writeAheadLog = journalMode == std::vector<std::string>{"wal"};
    if (!writeAheadLog) {
        Log::Warning("The preference file " + file.string() +
                     " cannot use a write-ahead log; it keeps a rollback journal");
    }
    const char* synchronous = writeAheadLog ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
    if (sqlite3_exec(raw, synchronous, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failure(sqlite3_errcode(raw));
    }
    // The value column has no declared type, so SQLite stores what is bound without converting it:
    // the text "12" stays text.
    if (isNew &&
        sqlite3_exec(raw, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failure(sqlite3_errcode(raw));
    }

    // The connection moves into the store, and raw still points to it for the calls below. If one
    // of them fails, the store is destroyed on return and closes it.
    std::unique_ptr<SqlitePreferenceStore> store{new SqlitePreferenceStore(file, std::move(database))};
    store->writeAheadLog = writeAheadLog;
    bool unreadable = false;
    if (const int result = ReadPreferenceRows(raw, file, store->values, unreadable); result != SQLITE_DONE) {
        return failure(result);
    }

    const auto prepare = [raw](const char* sql, Statement& statement) {
        sqlite3_stmt* prepared = nullptr;
        const int result = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement.reset(prepared);
        return result;
    };
    // Preparing everything now makes a statement that cannot be compiled fail the opening instead
    // of the first save. The upsert replaces kind together with value, so a key that changes from
    // text to number keeps no trace of its old kind.
    for (const auto& [sql, statement] :
         {std::pair{"BEGIN IMMEDIATE", &store->begin}, std::pair{"COMMIT", &store->commit},
          std::pair{"ROLLBACK", &store->rollback},
          std::pair{"INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                    &store->upsert},
          std::pair{"DELETE FROM prefs WHERE key = ?1", &store->remove},
          std::pair{"PRAGMA synchronous=FULL", &store->syncEveryCommit},
          std::pair{"PRAGMA synchronous=NORMAL", &store->syncAtCheckpoints}}) {
        if (const int result = prepare(sql, *statement); result != SQLITE_OK) {
            return failure(result);
        }
    }
    // The file has passed every check, so closing may again copy the log into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // The copy must be taken before the first save can replace the rows. If it fails, that is
    // logged and the store opens all the same.
    if (unreadable) {
        store->KeepCopyAside();
    }
    return {AttemptOutcome::Opened, "", std::move(store)};
}

// Stricter than TryOpen: a value not of its kind fails the whole read, where opening goes on with
// a copy kept. Without SQLITE_OPEN_CREATE a missing file is an error and is not created.
std::optional<MemoryPreferenceStore> SqlitePreferenceStore::ReadCopy(const std::filesystem::path& file,
                                                                     std::string& error) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const Database database{raw};
    if (opened != SQLITE_OK) {
        error = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened);
        return std::nullopt;
    }
    std::vector<std::string> check;
    if (const int result = QueryTexts(raw, "PRAGMA quick_check", check); result != SQLITE_DONE) {
        error = sqlite3_errmsg(raw);
        return std::nullopt;
    }
    if (check != std::vector<std::string>{"ok"}) {
        error = "integrity check: " + (check.empty() ? std::string("no answer") : check.front());
        return std::nullopt;
    }
    MemoryPreferenceStore values;
    bool unreadable = false;
    if (ReadPreferenceRows(raw, file, values, unreadable) != SQLITE_DONE) {
        error = sqlite3_errmsg(raw);
        return std::nullopt;
    }
    if (unreadable) {
        error = "it holds a value that is not of its kind";
        return std::nullopt;
    }
    return values;
}

std::size_t SqlitePreferenceStore::LongestPath() {
    const sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // Without a default file system layer in SQLite there is no known limit, so the largest number
    // stands for "none".
    return system != nullptr ? static_cast<std::size_t>(system->mxPathname) : std::numeric_limits<std::size_t>::max();
}

// SQLite writes the copy from committed data, so keys still in changedKeys are not in it; commit
// first if they should be. VACUUM is refused inside a transaction, so this must not be called
// between begin and commit.
std::string SqlitePreferenceStore::WriteSnapshot(const std::filesystem::path& target) const {
    const std::filesystem::path written = WithSuffix(target, ".tmp");
    std::error_code ignored;
    std::filesystem::remove(written, ignored);  // left by a copy that was cut short; VACUUM INTO needs it gone
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(database.get(), "VACUUM INTO ?1", -1, &raw, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(database.get());
    }
    const Statement vacuum{raw};
    const std::string path = written.string();
    // SQLITE_STATIC makes SQLite use this buffer without copying it, so path has to be a named
    // string that lives through the step.
    sqlite3_bind_text(raw, 1, path.c_str(), static_cast<int>(path.size()), SQLITE_STATIC);
    if (sqlite3_step(raw) != SQLITE_DONE) {
        const std::string failure = sqlite3_errmsg(database.get());
        std::filesystem::remove(written, ignored);
        return failure;
    }
    if (std::string failure; !DataFiles::Commit(written, target, failure)) {
        std::filesystem::remove(written, ignored);
        return failure;
    }
    return "";
}

std::filesystem::path SqlitePreferenceStore::WriteCopyAside(std::string_view why, std::string& error) const {
    const std::filesystem::path target = DataFiles::AsideName(file, std::string(why), IsTaken);
    error = WriteSnapshot(target);
    return error.empty() ? target : std::filesystem::path();
}

std::filesystem::path SqlitePreferenceStore::KeepCopyAside() {
    // Write clears keptAside after a successful save. Until then the file's rows are unchanged and
    // the earlier copy still matches them. A failed copy leaves it empty, so the next call tries
    // again.
    if (!keptAside.empty()) {
        return keptAside;
    }
    std::string failure;
    const std::filesystem::path target = WriteCopyAside("not-loaded", failure);
    if (target.empty()) {
        Log::Error("The saved game in " + file.string() + " did not load whole, and a copy of it could not be kept (" +
                   failure + "); what the game saves next replaces it");
        return {};
    }
    keptAside = target;
    Log::Warning("The saved game in " + file.string() + " did not load whole; it is kept as it was in " +
                 target.string() + " before anything is saved over it");
    return keptAside;
}

// Reads, here and in the getters below, see changes at once, before any commit.
std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return values.GetString(key, defaultValue);
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return values.GetInt(key, defaultValue);
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return values.GetFloat(key, defaultValue);
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    return values.HasKey(key);
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    Change(key, value);
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    Change(key, value);
}

void SqlitePreferenceStore::SetFloat(const std::string& key, float value) {
    Change(key, value);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    if (values.HasKey(key)) {
        // The key is gone from values but noted in changedKeys, which WriteChanges takes as a
        // DELETE. For a key set and deleted between two saves that DELETE matches no row and does
        // no harm.
        values.DeleteKey(key);
        changedKeys.insert(key);
    }
}

// Writing the value a key already holds leaves nothing to flush (the game rewrites "Version" on every save).
void SqlitePreferenceStore::Change(const std::string& key, PreferenceValue value) {
    // Compares with memory, not with the file. If the file holds 5, setting 6 and then 5 leaves
    // the key pending, and the next save writes 5 again.
    const PreferenceValue* current = values.Find(key);
    if (current != nullptr && *current == value) {
        return;
    }
    values.Set(key, std::move(value));
    changedKeys.insert(key);
}

void SqlitePreferenceStore::Flush() {
    Write(true);
}

void SqlitePreferenceStore::Commit() {
    // Without a write-ahead log this passes true and so does the same as Flush.
    Write(!writeAheadLog);
}

// Runs one save: raise the sync level if asked, write, roll back on failure, restore the level,
// then update the bookkeeping. The level is set outside the transaction because SQLite does not
// allow changing it inside one.
void SqlitePreferenceStore::Write(bool waitForDisk) {
    sqlite3* raw = database.get();
    if (changedKeys.empty()) {
        // Commit followed by Flush with nothing new set arrives here: no row is left to write, but
        // the earlier commit may not be on the disk yet.
        if (waitForDisk && commitsNotOnDisk) {
            if (const std::string failure = WaitForDisk(); !failure.empty()) {
                Log::Error("Could not wait for the disk to hold the preferences saved in " + file.string() + ": " +
                           failure);
            }
        }
        return;
    }
    // In the write-ahead log only a commit under synchronous=FULL waits for the disk: set for this one.
    const bool syncThisCommit = waitForDisk && writeAheadLog;
    std::string failure = syncThisCommit ? Run(raw, syncEveryCommit.get()) : std::string();
    if (failure.empty()) {
        failure = WriteChanges();
    }
    // Some errors end the transaction on their own; otherwise nothing of it may stay.
    if (!failure.empty() && sqlite3_get_autocommit(raw) == 0) {
        const std::string rollbackFailure = Run(raw, rollback.get());
        if (!rollbackFailure.empty()) {
            failure += " (and rolling back failed: " + rollbackFailure + ")";
        }
    }
    // Runs after a failed save as well; otherwise every later Commit would wait for the disk.
    if (syncThisCommit) {
        if (const std::string restoreFailure = Run(raw, syncAtCheckpoints.get()); !restoreFailure.empty()) {
            Log::Warning("Every commit to " + file.string() + " now waits for the disk: " + restoreFailure);
        }
    }
    // Only success clears changedKeys, so after a failure the next save writes the same keys with
    // their values of that time. keptAside is dropped because the file no longer matches that
    // copy.
    if (failure.empty()) {
        changedKeys.clear();
        keptAside.clear();
        commitsNotOnDisk = !waitForDisk;
        return;
    }
    Log::Error("Could not save " + std::to_string(changedKeys.size()) + " preference changes to " + file.string() +
               ": " + failure + "; they are kept for the next flush");
}

std::string SqlitePreferenceStore::WaitForDisk() {
    // A checkpoint syncs the log before it copies the log into the file, and the file after.
    if (sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(database.get());
    }
    commitsNotOnDisk = false;
    return "";
}

std::string SqlitePreferenceStore::WriteChanges() {
    sqlite3* raw = database.get();
    // IMMEDIATE takes the write lock now. If another connection holds it, this waits up to the 200
    // ms busy timeout and fails before any row is touched.
    if (std::string failure = Run(raw, begin.get()); !failure.empty()) {
        return failure;
    }
    for (const std::string& key : changedKeys) {
        // A changed key without a value was deleted.
        const PreferenceValue* value = values.Find(key);
        sqlite3_stmt* statement = value != nullptr ? upsert.get() : remove.get();
        const int bound = value != nullptr ? BindRow(statement, key, *value) : BindText(statement, 1, key);
        if (bound != SQLITE_OK) {
            // Run, which normally clears the bindings, is not reached on this path. The
            // transaction stays open here, as on the other failures in this loop, and Write rolls
            // it back.
            sqlite3_clear_bindings(statement);
            return sqlite3_errstr(bound);
        }
        if (std::string failure = Run(raw, statement); !failure.empty()) {
            return failure;
        }
    }
    return Run(raw, commit.get());
}
