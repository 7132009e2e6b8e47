/*
 * Holds the preference stores to one contract and then tests what only the SQLite one has to
 * promise. The typed suite runs the same cases on the memory and the SQLite store, each built by
 * its maker. The SQLite tests go on to reopen the file, block or break a flush, kill a writing
 * process and open damaged files. They look at the file through a second raw connection or byte
 * for byte, because the store answers from its pending changes and would hide what really reached
 * the disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "store/MemoryPreferenceStore.h"
#include "store/SqlitePreferenceStore.h"
#include "store/TemporaryDirectory.h"

namespace {

// Binary mode here and in WriteBytes keeps the bytes untranslated, since the damaged files are
// compared exactly.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The unnamed stream is closed on return, so the content is on disk before the caller opens the
// file.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A plain SQLite connection to the same file, to look behind the store's back or get in its way.
class RawConnection {
public:
    explicit RawConnection(const std::filesystem::path& file) {
        // SQLite creates a missing file here, which the makers of foreign databases below rely on.
        // ASSERT cannot be used in a constructor, so a failure is recorded and the test goes on.
        if (sqlite3_open(file.c_str(), &database) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file;
        }
    }
    ~RawConnection() { sqlite3_close(database); }
    // A copy would close the same handle a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Runs several statements separated by semicolons. An SQL error marks the test as failed
    // without ending it.
    void Exec(const std::string& sql) {
        char* message = nullptr;
        if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (message != nullptr ? message : "");
        }
        sqlite3_free(message);
    }
    // The stored text of a key, or "<missing>".
    std::string ValueOf(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string value = "<missing>";
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement and is gone after sqlite3_finalize, so it is
            // copied into the string first.
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* database = nullptr;
};

struct MemoryStoreMaker {
    std::unique_ptr<PreferenceStore> Make() { return std::make_unique<MemoryPreferenceStore>(); }
};

// Owns the folder its store lives in, so the maker has to outlive the store.
struct SqliteStoreMaker {
    TemporaryDirectory directory;
    std::unique_ptr<PreferenceStore> Make() {
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(directory.Path() / "prefs.sqlite");
        EXPECT_TRUE(opened.store) << opened.error;
        return std::move(opened.store);
    }
};

// The same behaviour from every store, flushed or not.
template <typename Maker>
class PreferenceStoreTest : public testing::Test {
protected:
    // The order of these two matters: store is initialised by calling maker, and being declared
    // last it is destroyed first, which closes the database before its folder is removed.
    Maker maker;
    std::unique_ptr<PreferenceStore> store = maker.Make();
};

using StoreMakers = testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
// GoogleTest calls GetName for each type, so failures name the store, as in
// PreferenceStoreTest/Sqlite, instead of a bare index.
class StoreNames {
public:
    template <typename Maker>
    static std::string GetName(int) {
        return std::is_same_v<Maker, MemoryStoreMaker> ? "Memory" : "Sqlite";
    }
};
TYPED_TEST_SUITE(PreferenceStoreTest, StoreMakers, StoreNames);

// Each text serves as a key as well as a value, so no two may be equal. They cover the empty key,
// quotes and SQL, placeholder and format signs, text outside ASCII, control characters and a
// length of 100,000.
const std::string HostileTexts[] = {
    "",
    "it's \"quoted\"",
    "'; DROP TABLE prefs; --",
    "Robert'); DELETE FROM prefs WHERE ('1'='1",
    "?1 ?2 :key @value $x %s",
    "Zürich – 東京 – Ελλάδα – 🚚📦",
    "line one\nline two\ttab",
    std::string(100'000, 'x'),
};

TYPED_TEST(PreferenceStoreTest, EachKindReadsBackExactly) {
    const std::vector<int> ints{0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Compared with ==, so a store that rounds through short decimal text would fail on 0.1f or
    // the smallest denormal. NaN is missing because it never equals itself; the reopening test
    // below covers it.
    const std::vector<float> floats{0.0f,
                                    1.0f,
                                    -0.5f,
                                    0.1f,
                                    1e-30f,
                                    std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::denorm_min(),
                                    -std::numeric_limits<float>::infinity()};
    // The first pass reads values that are still pending; the second sets the same values over
    // flushed ones and reads them again.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < ints.size(); ++i) {
            this->store->SetInt("int" + std::to_string(i), ints[i]);
        }
        for (std::size_t i = 0; i < floats.size(); ++i) {
            this->store->SetFloat("float" + std::to_string(i), floats[i]);
        }
        this->store->SetString("Save", "12345.5=3=450=2,DELIVERY=4,FLOOR0=12,FLOOR1=0,");

        for (std::size_t i = 0; i < ints.size(); ++i) {
            // The default 42 is in neither list, so a lost key cannot pass for a stored value.
            EXPECT_EQ(this->store->GetInt("int" + std::to_string(i), 42), ints[i]) << "pass " << pass;
        }
        for (std::size_t i = 0; i < floats.size(); ++i) {
            EXPECT_EQ(this->store->GetFloat("float" + std::to_string(i), 42.0f), floats[i]) << "pass " << pass;
        }
        EXPECT_EQ(this->store->GetString("Save"), "12345.5=3=450=2,DELIVERY=4,FLOOR0=12,FLOOR1=0,");
        // Values must read the same once flushed as before.
        this->store->Flush();
    }
}

TYPED_TEST(PreferenceStoreTest, HostileKeysAndValuesAreJustData) {
    // Everything is stored before anything is read, so a text that harmed the row of another would
    // show.
    for (const std::string& text : HostileTexts) {
        this->store->SetString(text, text);
    }
    this->store->Flush();
    for (const std::string& text : HostileTexts) {
        EXPECT_TRUE(this->store->HasKey(text)) << text.substr(0, 40);
        EXPECT_EQ(this->store->GetString(text, "<default>"), text) << text.substr(0, 40);
    }
}

TYPED_TEST(PreferenceStoreTest, MissingKeysReadTheDefault) {
    EXPECT_FALSE(this->store->HasKey("Save"));
    EXPECT_EQ(this->store->GetString("Save"), "");
    EXPECT_EQ(this->store->GetString("Save", "none"), "none");
    EXPECT_EQ(this->store->GetInt("Lvl"), 0);
    EXPECT_EQ(this->store->GetInt("Lvl", 7), 7);
    EXPECT_EQ(this->store->GetFloat("Version"), 0.0f);
    EXPECT_EQ(this->store->GetFloat("Version", 2.5f), 2.5f);
}

TYPED_TEST(PreferenceStoreTest, AKeyOfAnotherKindReadsTheDefault) {
    this->store->SetInt("Lvl", 5);
    this->store->SetString("Exp", "17");
    this->store->SetFloat("Version", 1.0f);

    EXPECT_TRUE(this->store->HasKey("Lvl"));
    // Even an int is not converted: each getter accepts its own kind and otherwise returns the
    // caller's default.
    EXPECT_EQ(this->store->GetString("Lvl", "none"), "none");
    EXPECT_EQ(this->store->GetFloat("Lvl", 2.5f), 2.5f);
    // Stored text is not parsed into a number.
    EXPECT_EQ(this->store->GetInt("Exp", 9), 9);
    EXPECT_EQ(this->store->GetFloat("Exp", 9.0f), 9.0f);
    EXPECT_EQ(this->store->GetInt("Version", 3), 3);

    // Writing another kind replaces the value and its kind.
    this->store->SetString("Lvl", "five");
    this->store->Flush();
    EXPECT_EQ(this->store->GetInt("Lvl", -1), -1);
    EXPECT_EQ(this->store->GetString("Lvl"), "five");
}

TYPED_TEST(PreferenceStoreTest, DeletedKeysReadTheDefault) {
    this->store->SetString("Save", "1=0=0=1,");
    this->store->SetInt("Lvl", 3);
    this->store->Flush();
    // The row was flushed, so the deletion has to hide a stored value before the next flush.
    // Deleting a key that was never stored does nothing.
    this->store->DeleteKey("Save");
    this->store->DeleteKey("never stored");

    EXPECT_FALSE(this->store->HasKey("Save"));
    EXPECT_EQ(this->store->GetString("Save", "gone"), "gone");
    EXPECT_EQ(this->store->GetInt("Lvl"), 3);

    this->store->Flush();
    this->store->SetString("Save", "again");
    EXPECT_EQ(this->store->GetString("Save"), "again");
}

TEST(MemoryPreferenceStoreTest, CountsFlushes) {
    MemoryPreferenceStore store;
    EXPECT_EQ(store.FlushCount(), 0);
    store.SetInt("sum_count_", 1);
    store.Flush();
    // Nothing is pending at the second call, yet it counts: calls are counted, not changes
    // written.
    store.Flush();
    EXPECT_EQ(store.FlushCount(), 2);
    EXPECT_EQ(store.GetInt("sum_count_"), 1);
}

class SqlitePreferenceStoreTest : public testing::Test {
protected:
    // Also expects that nothing was set aside as damaged, so every test that reopens through this
    // checks that its file still passes as sound. Tests about damage call
    // SqlitePreferenceStore::Open themselves.
    std::unique_ptr<SqlitePreferenceStore> Open() {
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(file);
        EXPECT_TRUE(opened.store) << opened.error;
        EXPECT_TRUE(opened.damagedFileKeptAs.empty()) << opened.damagedFileKeptAs;
        return std::move(opened.store);
    }

    TemporaryDirectory directory;
    // Initialised from directory, so it must stay declared after it.
    const std::filesystem::path file = directory.Path() / "prefs.sqlite";
};

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveReopeningOnlyOnceFlushed) {
    {
        auto store = Open();
        store->SetString("Save", "unflushed");
        store->SetInt("Lvl", 4);
        // Starts just before the store is destroyed, so the message caught is the one from its
        // destructor. The two changes are Save and Lvl.
        LogCapture capture;
        store.reset();
        EXPECT_TRUE(capture.ContainsFragment("2 preference changes were never flushed")) << "a lost write is visible";
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("Save"));
        EXPECT_FALSE(store->HasKey("Lvl"));
        store->SetString("Save", "flushed");
        store->SetInt("Lvl", 4);
        store->SetFloat("Version", 1.0f);
        // SQLite turns a NaN bound as a REAL into NULL, so this value is lost unless the store
        // gives it a form of its own.
        store->SetFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
        store->SetString("Gone", "soon");
        store->Flush();
        EXPECT_EQ(store->PendingChangeCount(), 0u);
        store->DeleteKey("Gone");
        store->SetString("Save", "flushed");
        // The one change is the deletion of Gone. Save already holds "flushed", so setting it
        // again adds nothing.
        EXPECT_EQ(store->PendingChangeCount(), 1u) << "writing the stored value again changes nothing";
        store->Flush();
    }
    auto store = Open();
    EXPECT_EQ(store->GetString("Save"), "flushed");
    EXPECT_EQ(store->GetInt("Lvl"), 4);
    // Reading the int as text still gives the default after reopening, so the kind was stored
    // along with the value.
    EXPECT_EQ(store->GetString("Lvl", "kind kept"), "kind kept");
    EXPECT_EQ(store->GetFloat("Version"), 1.0f);
    EXPECT_TRUE(std::isnan(store->GetFloat("NotANumber")));
    EXPECT_FALSE(store->HasKey("Gone"));
}

TEST_F(SqlitePreferenceStoreTest, HostileKeysAndValuesSurviveReopening) {
    {
        auto store = Open();
        for (const std::string& text : HostileTexts) {
            store->SetString(text, text);
            // The suffix gives each text a second key that differs from it by one character; the
            // empty text becomes "#".
            store->SetInt(text + "#", 1);
        }
        store->Flush();
    }
    auto store = Open();
    for (const std::string& text : HostileTexts) {
        EXPECT_EQ(store->GetString(text, "<default>"), text) << text.substr(0, 40);
        EXPECT_EQ(store->GetInt(text + "#"), 1) << text.substr(0, 40);
    }
}

TEST_F(SqlitePreferenceStoreTest, AFlushThatFailsHalfwayWritesNothingAndKeepsItsChanges) {
    auto store = Open();
    for (int i = 0; i < 20; ++i) {
        // Adding 10 gives k10 to k29, all with two digits, so text order is also number order and
        // k20 falls in the middle.
        store->SetString("k" + std::to_string(i + 10), "old");
    }
    store->Flush();

    for (int i = 0; i < 20; ++i) {
        store->SetString("k" + std::to_string(i + 10), "new");
    }
    store->SetString("added", "new");
    // k29 was set to "new" just above. The deletion replaces that change and does not add another.
    store->DeleteKey("k29");
    {
        RawConnection other(file);
        // Keys are written in order; the row in the middle refuses, after ten rows were already written.
        other.Exec(
            "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN OLD.key = 'k20' "
            "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    }
    LogCapture capture;
    store->Flush();

    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.ContainsFragment("refused by the test")) << "the log says why";
    // k10 to k29 make twenty and "added" is the twenty-first. A failed flush must keep them all,
    // or the retry would write only a part.
    EXPECT_EQ(store->PendingChangeCount(), 21u) << "twenty keys, one of them deleted since, and one added";
    EXPECT_EQ(store->GetString("k15"), "new") << "the running game keeps its values";
    {
        RawConnection other(file);
        for (int i = 0; i < 20; ++i) {
            // A second connection sees only what was committed, whatever the store holds in
            // memory.
            EXPECT_EQ(other.ValueOf("k" + std::to_string(i + 10)), "old") << i;
        }
        EXPECT_EQ(other.ValueOf("added"), "<missing>");
        other.Exec("DROP TRIGGER refuse");
    }

    store->Flush();
    EXPECT_EQ(store->PendingChangeCount(), 0u);
    // Still the one error from before, so the retry went through without another.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString("k10"), "new");
    EXPECT_EQ(reopened->GetString("k28"), "new");
    EXPECT_EQ(reopened->GetString("added"), "new");
    EXPECT_FALSE(reopened->HasKey("k29"));
}

TEST_F(SqlitePreferenceStoreTest, AFlushBlockedByAnotherWriterIsReportedAndRetried) {
    auto store = Open();
    store->SetString("Save", "blocked");
    RawConnection other(file);
    // IMMEDIATE takes the write lock at once, without a write, so the store cannot begin its own
    // until the COMMIT below.
    other.Exec("BEGIN IMMEDIATE");
    LogCapture capture;
    store->Flush();
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    // The blocked change stays pending, so the next Flush writes it without the caller setting it
    // again.
    EXPECT_EQ(store->PendingChangeCount(), 1u);
    other.Exec("COMMIT");

    store->Flush();
    EXPECT_EQ(store->PendingChangeCount(), 0u);
    EXPECT_EQ(other.ValueOf("Save"), "blocked");
}

// A process killed at a random moment of flushing, again and again, must always leave one whole flush.
TEST_F(SqlitePreferenceStoreTest, AKilledProcessLeavesAWholeFlush) {
    // With 40 keys of over 300 characters, a save is more than 12,000 bytes and spans several
    // database pages, which leaves room for a kill to land in the middle of one.
    const std::string padding(300, '.');
    constexpr int KeyCount = 40;
    // The fixed seed repeats the same delays, though where the kill lands still depends on the
    // machine.
    std::mt19937 random(20261229);
    int firstGeneration = 1;
    for (int round = 0; round < 8; ++round) {
        // Through this pipe the child reports that its first save is done. Without it the parent
        // could kill the child before there was anything to check.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // No store is open in the parent here, as the one of the last round was destroyed with the
        // loop body. An SQLite connection must not be carried across a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            Log::SetStderrLevel(LogLevel::Error);
            auto opened = SqlitePreferenceStore::Open(file);
            if (!opened.store) {
                // _exit ends the child without running the exit handlers or flushing the buffers
                // it copied from the parent. Returning instead would let it carry on with the test
                // run.
                _exit(1);
            }
            // Has no end condition: the child saves until it is killed.
            for (int generation = firstGeneration;; ++generation) {
                for (int key = 0; key < KeyCount; ++key) {
                    opened.store->SetString("k" + std::to_string(key), std::to_string(generation) + padding);
                }
                // Goes into the same save as the keys, so it tells which generation each of them
                // must hold.
                opened.store->SetInt("generation", generation);
                // Most saves commit without waiting for the disk, as trucks' do; some wait.
                if (generation % 4 == 0) {
                    opened.store->Flush();
                } else {
                    opened.store->Commit();
                }
                // Written only after the save has returned, and only once, so the pipe cannot fill
                // up and stall the child.
                if (generation == firstGeneration && write(ready[1], "x", 1) != 1) {
                    _exit(1);
                }
            }
        }
        // While the parent holds a write end, the read below would never see the end of the pipe
        // and would hang if the child failed early.
        close(ready[1]);
        char byte = 0;
        const bool childFlushed = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        // Waits up to 30 milliseconds, so kills land at different points of different saves.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone and its file locks with it, before the parent opens
        // the file.
        waitpid(child, &status, 0);
        ASSERT_TRUE(childFlushed) << "the writing process failed before its first flush";

        auto store = Open();
        const int generation = store->GetInt("generation");
        // The child reported this generation as saved, so a lower number means that a finished
        // save was lost.
        ASSERT_GE(generation, firstGeneration) << "round " << round;
        for (int key = 0; key < KeyCount; ++key) {
            ASSERT_EQ(store->GetString("k" + std::to_string(key)), std::to_string(generation) + padding)
                << "round " << round << ", key " << key;
        }
        // The next child starts above what was found. If this round ended at 17, the next must
        // show at least 18, so data left from this round cannot pass.
        firstGeneration = generation + 1;
    }
}

// One way to spoil a file; make leaves it closed at the given path, ready for the store to open.
struct DamagedFileCase {
    const char* name;
    // Writes the damaged file and returns its bytes.
    std::string (*make)(const std::filesystem::path& file);
};

std::string RandomBytes(const std::filesystem::path& file) {
    // A fixed seed, so the file is the same on every run.
    std::mt19937 random(7);
    std::string bytes(8192, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    WriteBytes(file, bytes);
    return bytes;
}

std::string TextFile(const std::filesystem::path& file) {
    WriteBytes(file, "MusicOn=1\nSoundOn=0\n");
    return ReadBytes(file);
}

std::string TruncatedDatabase(const std::filesystem::path& file) {
    {
        auto opened = SqlitePreferenceStore::Open(file);
        for (int i = 0; i < 400; ++i) {
            // 400 values of 200 characters are 80,000 bytes, so the cut takes away many pages but
            // leaves the header whole: the file still begins like a proper database.
            opened.store->SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
        }
        opened.store->Flush();
    }
    const std::string whole = ReadBytes(file);
    const std::string half = whole.substr(0, whole.size() / 2);
    WriteBytes(file, half);
    return half;
}

// A sound database that is simply not ours. The store must neither add its table to it nor drop
// what is there.
std::string OtherSchema(const std::filesystem::path& file) {
    {
        RawConnection other(file);
        other.Exec("CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)");
    }
    return ReadBytes(file);
}

// The table has the right name but no key column, so looking for the name alone would not be
// enough.
std::string PrefsWithOtherColumns(const std::filesystem::path& file) {
    {
        RawConnection other(file);
        other.Exec("CREATE TABLE prefs(name TEXT, value TEXT); INSERT INTO prefs VALUES('Save', 'x')");
    }
    return ReadBytes(file);
}

const DamagedFileCase DamagedFileCases[] = {
    {"random bytes", RandomBytes},
    {"a text file", TextFile},
    {"a truncated database", TruncatedDatabase},
    {"another program's database", OtherSchema},
    {"a prefs table of another shape", PrefsWithOtherColumns},
};

TEST_F(SqlitePreferenceStoreTest, ADamagedFileIsKeptAsideAndAFreshStoreStarts) {
    for (const DamagedFileCase& damaged : DamagedFileCases) {
        SCOPED_TRACE(damaged.name);
        // A folder for each case, so the files set aside by one are not in the way of the next.
        TemporaryDirectory caseDirectory;
        const auto caseFile = caseDirectory.Path() / "prefs.sqlite";
        const std::string original = damaged.make(caseFile);

        LogCapture capture;
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(caseFile);
        ASSERT_TRUE(opened.store) << opened.error;
        const std::filesystem::path kept = opened.damagedFileKeptAs;
        EXPECT_EQ(kept.parent_path(), caseDirectory.Path());
        // Date and time in digits, then a counter when that name is taken, as in
        // prefs.sqlite.damaged-20260601-120000-2.
        EXPECT_TRUE(
            std::regex_match(kept.filename().string(), std::regex(R"(prefs\.sqlite\.damaged-\d{8}-\d{6}(-\d+)?)")))
            << kept;
        EXPECT_EQ(ReadBytes(kept), original) << "the damaged file is kept byte for byte";
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(capture.ContainsFragment(caseFile.string()));
        EXPECT_TRUE(capture.ContainsFragment(kept.string()));

        EXPECT_FALSE(opened.store->HasKey("Save"));
        opened.store->SetString("Save", "fresh");
        opened.store->Flush();
        // Closes the database before it is opened again, so "fresh" can come only from the file.
        opened.store.reset();
        auto reopened = SqlitePreferenceStore::Open(caseFile);
        ASSERT_TRUE(reopened.store) << reopened.error;
        EXPECT_TRUE(reopened.damagedFileKeptAs.empty());
        EXPECT_EQ(reopened.store->GetString("Save"), "fresh");
        // Checked again because the new store has written since and must not have touched the file
        // set aside.
        EXPECT_EQ(ReadBytes(kept), original);
    }
}

TEST_F(SqlitePreferenceStoreTest, DamageTwiceKeepsBothFilesAndTheirJournals) {
    WriteBytes(file, "first damaged file");
    // SQLite finds a journal by its name, so one left behind would sit beside the fresh database
    // as if it belonged to it.
    WriteBytes(file.string() + "-wal", "first journal");
    // The result is a temporary, so its store is closed at the end of the statement, before the
    // file is overwritten below.
    const auto first = SqlitePreferenceStore::Open(file).damagedFileKeptAs;
    WriteBytes(file, "second damaged file");
    const auto second = SqlitePreferenceStore::Open(file).damagedFileKeptAs;

    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Both openings can fall within the same second, when the time alone would give one name to
    // two files.
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadBytes(first), "first damaged file");
    EXPECT_EQ(ReadBytes(first.string() + "-wal"), "first journal") << "the journal travels with its file";
    EXPECT_EQ(ReadBytes(second), "second damaged file");
}

TEST_F(SqlitePreferenceStoreTest, AnEmptyFileIsANewStore) {
    WriteBytes(file, "");
    // SQLite takes a file of no bytes for an empty database. Open also checks that it was not set
    // aside as damaged.
    auto store = Open();
    store->SetInt("Lvl", 1);
    store->Flush();
    // The first store is still open, so this also shows that a second one can read what it
    // flushed.
    EXPECT_EQ(Open()->GetInt("Lvl"), 1);
}

TEST_F(SqlitePreferenceStoreTest, UnreadableRowsReadAsMissingAndTheRestLoads) {
    {
        auto store = Open();
        store->SetString("Save", "kept");
        store->Flush();
    }
    {
        RawConnection other(file);
        // The values are key, kind and value. Kind 7 is unknown, two rows hold a value that does
        // not fit their kind, and 4294967296 is 2 to the power of 32, which a plain cast to a
        // 32-bit int would turn into 0.
        other.Exec(
            "INSERT INTO prefs VALUES('unknown kind', 7, 'x'), ('int as text', 1, 'x'), "
            "('too big', 1, 4294967296), ('text as number', 0, 12)");
    }
    // Starts before Open, so reports made while the rows are loaded are caught. Each bad row must
    // be named in the log by its key.
    LogCapture capture;
    auto store = Open();
    EXPECT_EQ(store->GetString("Save"), "kept");
    for (const char* key : {"unknown kind", "int as text", "too big", "text as number"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_TRUE(capture.ContainsFragment(key)) << key;
    }
}

TEST_F(SqlitePreferenceStoreTest, AMissingFolderIsCreated) {
    // Two folder levels are missing, so creating only the last one would fail.
    const auto nested = directory.Path() / "data" / "cratewick" / "prefs.sqlite";
    auto opened = SqlitePreferenceStore::Open(nested);
    ASSERT_TRUE(opened.store) << opened.error;
    opened.store->SetInt("Lvl", 2);
    opened.store->Flush();
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
}

TEST_F(SqlitePreferenceStoreTest, APlaceWhereNoFileCanBeMadeIsAnErrorAndTouchesNothing) {
    WriteBytes(directory.Path() / "a-file", "not a folder");
    std::filesystem::create_directory(directory.Path() / "a-folder");
    // The first path needs a folder where a file is; the second is itself a folder. Neither is a
    // damaged store, so nothing may be renamed to make room, unlike in the damage tests above.
    for (const auto& impossible : {directory.Path() / "a-file" / "prefs.sqlite", directory.Path() / "a-folder"}) {
        SCOPED_TRACE(impossible.string());
        LogCapture capture;
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(impossible);
        EXPECT_FALSE(opened.store);
        // With no store to return, the reason has to reach the caller as well as the log.
        EXPECT_FALSE(opened.error.empty());
        EXPECT_TRUE(opened.damagedFileKeptAs.empty());
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    }
    EXPECT_TRUE(std::filesystem::is_directory(directory.Path() / "a-folder")) << "not moved aside";
    EXPECT_EQ(ReadBytes(directory.Path() / "a-file"), "not a folder");
}

}  // namespace
