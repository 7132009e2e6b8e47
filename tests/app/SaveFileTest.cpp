/*
 * Checks the text format of an exported game in both directions: what SaveFile::Write makes,
 * SaveFile::Read must give back key for key, and a file that is cut, changed or foreign must give
 * no values. Read checks in layers, first the header, the size and the completeness, then the
 * checksum, then the keys and their values, so the tests damage one layer and leave the others
 * right. The last test ties the format to a game really played, whose keys must all be known to
 * SavedKeys.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/SaveFile.h"
#include "app/SimulateCommand.h"
#include "persistence/SavedKeys.h"
#include "store/SqlitePreferenceStore.h"
#include "store/TemporaryDirectory.h"

namespace {

// The keys of a small saved game of every kind the game keeps.
MemoryPreferenceStore SavedGame() {
    // Text, float and int are the three kinds a file can hold. The empty text, the negative
    // numbers and the keys with a number or an underscore at their end are the cases most easily
    // lost on the way.
    MemoryPreferenceStore values;
    values.SetString("Save", "12345.5=3=450=2,DELIVERY=4,FLOOR0=12,FLOOR1=0,");
    values.SetFloat("Version", 1);
    values.SetString("QuitTime", "-8584453890000000000");
    values.SetString("Products", "3,17,");
    values.SetString("Workers", "0,2,");
    values.SetString("Walls", "");
    values.SetString("inst_time", "06/01/2026 12:00:00");
    values.SetInt("Lvl", 12);
    values.SetInt("TutorialStep", 5);
    values.SetInt("MusicOn", 1);
    values.SetInt("LEVEL30", 1);
    values.SetInt("sum_count_", -3);
    return values;
}

TEST(SaveFile, TheChecksumIsTheCommonCrc32) {
    // The nine digits are the usual check input for CRC-32. The result is text in lower case,
    // padded with zeros to eight digits.
    EXPECT_EQ(SaveFile::Checksum("123456789"), "cbf43926");
    EXPECT_EQ(SaveFile::Checksum(""), "00000000");
}

TEST(SaveFile, AWrittenFileReadsBackEveryKeyOfItsKind) {
    const MemoryPreferenceStore values = SavedGame();
    const std::string file = SaveFile::Write(values.Values());
    EXPECT_TRUE(file.starts_with("cratewick-save 1\n")) << file;
    EXPECT_TRUE(file.ends_with("\n")) << file;
    const SaveFile::Opened opened = SaveFile::Read(file);
    ASSERT_TRUE(opened.values) << opened.why;
    EXPECT_TRUE(opened.values->SameAs(values, "")) << file;
    // A value's kind is part of the comparison, so an int that came back as a float would fail
    // here too.
    EXPECT_EQ(opened.values->Values(), values.Values());
}

// A file that is not one the game wrote, whole, is refused with one line and gives nothing.
TEST(SaveFile, ADamagedOrForeignFileIsRefusedWithOneLine) {
    const std::string whole = SaveFile::Write(SavedGame().Values());
    // The checksum is the last line, hence the search from the end. What lies before this position
    // is a run of whole lines with just that one missing.
    const std::size_t checksumAt = whole.rfind("checksum ");
    std::string changedValue = whole;
    // 12345.5 becomes 92345.5, a perfectly good number, so nothing but the checksum can tell.
    changedValue[changedValue.find("12345.5")] = '9';
    std::string tooBig = whole.substr(0, whole.find('\n') + 1);
    // Lines of 14 bytes are added until the text has just passed the limit. It has no checksum
    // line, yet the refusal expected is tooBig and not cutShort, so the size has to be looked at
    // first.
    while (tooBig.size() <= SaveFile::maximumBytes) {
        tooBig += "int LEVEL40 1\n";
    }
    struct Case {
        const char* what;
        std::string file;
        const char* refusal;
    };
    // The refusal depends on how far the file can be recognised. Another number in the header
    // means a newer save, while another word there means no save at all. The first nine
    // characters, "cratewick", are the beginning of a right header and count as cut short. The
    // SQLite text is given its length, 19, because a plain literal would end at its first zero
    // byte. The last digit of the checksum is the second character from the end, before the line
    // break.
    const Case cases[] = {
        {"an empty file", "", SaveFile::notASave},
        {"another format", "{\"Save\": \"1=0=0=1,\"}\n", SaveFile::notASave},
        {"a preference file itself", std::string("SQLite format 3\0\0\0", 19), SaveFile::notASave},
        {"the header of another version", "cratewick-save 2" + whole.substr(whole.find('\n')), SaveFile::newerSave},
        {"a header that says something else", "cratewick-save one" + whole.substr(whole.find('\n')),
         SaveFile::notASave},
        {"a header with a line end of another system", "cratewick-save 1\r" + whole.substr(whole.find('\n')),
         SaveFile::notASave},
        {"cut within the header", whole.substr(0, 9), SaveFile::cutShort},
        {"cut after the header", whole.substr(0, whole.find('\n') + 1), SaveFile::cutShort},
        {"cut within a line", whole.substr(0, whole.find("12345")), SaveFile::cutShort},
        {"cut after a whole line", whole.substr(0, checksumAt), SaveFile::cutShort},
        {"cut within the checksum", whole.substr(0, whole.size() - 3), SaveFile::cutShort},
        {"its last line break lost", whole.substr(0, whole.size() - 1), SaveFile::cutShort},
        {"a value changed", changedValue, SaveFile::damaged},
        {"the checksum changed", whole.substr(0, whole.size() - 2) + (whole[whole.size() - 2] == '0' ? "1\n" : "0\n"),
         SaveFile::damaged},
        {"too big", tooBig, SaveFile::tooBig},
    };
    for (const Case& c : cases) {
        const SaveFile::Opened opened = SaveFile::Read(c.file);
        EXPECT_FALSE(opened.values) << c.what;
        EXPECT_EQ(opened.refusal, c.refusal) << c.what << ": " << opened.why;
        // The refusal has to fit on one line, and the detail goes into why, which may not be
        // empty.
        EXPECT_EQ(opened.refusal.find('\n'), std::string::npos) << c.what;
        EXPECT_FALSE(opened.why.empty()) << c.what;
    }
}

// Whole files, with their checksums right, that hold what the game never writes: refused all the same.
TEST(SaveFile, KeysAndValuesAreCheckedBeforeAnyIsTaken) {
    struct Case {
        const char* what;
        PreferenceValues values;
        const char* refusal;
    };
    // Adds a good record, so that the odd key alone can be the cause of the refusal. The last two
    // cases go without it, as they are about the record itself.
    const auto withSave = [](PreferenceValues values) {
        values.emplace("Save", std::string("1500=0=0=1,DELIVERY=0,"));
        return values;
    };
    const Case cases[] = {
        {"a key the game never keeps", withSave({{"Coins", 5}}), SaveFile::damaged},
        {"a key named like a path", withSave({{"../prefs.sqlite", std::string("x")}}), SaveFile::damaged},
        {"a value of the wrong kind", withSave({{"Lvl", std::string("12")}}), SaveFile::damaged},
        {"an event key without its number", withSave({{"LEVEL", 1}}), SaveFile::damaged},
        {"a text with a control character", withSave({{"Products", std::string("3,\x01,")}}), SaveFile::damaged},
        {"a text too long", withSave({{"Products", std::string(SaveFile::maximumTextBytes + 1, '1')}}),
         SaveFile::damaged},
        {"no saved game", {{"Lvl", 3}, {"MusicOn", 1}}, SaveFile::noGame},
        {"a record that does not read", {{"Save", std::string("many coins")}}, SaveFile::noGame},
    };
    for (const Case& c : cases) {
        // Write takes these values without objecting and signs them, which is what brings Read
        // past the checksum to its checks of the keys.
        const SaveFile::Opened opened = SaveFile::Read(SaveFile::Write(c.values));
        EXPECT_FALSE(opened.values) << c.what;
        EXPECT_EQ(opened.refusal, c.refusal) << c.what << ": " << opened.why;
    }
    // Lines another writer might make, signed as the game signs: a number that is not one, a key twice,
    // a line without its value, a kind the game has not.
    for (const std::string line : {"int Lvl twelve", "int Lvl 12\nint Lvl 13", "int Lvl", "float Version inf",
                                   "bool MusicOn 1", "int Lvl 99999999999"}) {
        // The checksum covers everything from the header to the line break before the checksum
        // line. The good Save line is there so that the refusal is damaged and not noGame. The
        // number 99999999999 is refused because it does not fit an int of 32 bits.
        const std::string signedPart = "cratewick-save 1\nstring Save 1=0=0=1,\n" + line + "\n";
        const SaveFile::Opened opened = SaveFile::Read(signedPart + "checksum " + SaveFile::Checksum(signedPart) + "\n");
        EXPECT_FALSE(opened.values) << line;
        EXPECT_EQ(opened.refusal, SaveFile::damaged) << line << ": " << opened.why;
    }
}

// Every key a game played for a while with its ads holds is one the game keeps, of its kind: an export
// of any game can be imported again.
TEST(SaveFile, EveryKeyOfAPlayedGameIsOneAnImportTakes) {
    TemporaryDirectory folder;
    SimulateOptions options;
    options.seconds = 1800;
    options.dataDir = folder.Path();
    options.autoplay = true;
    options.ads = AdsMode::Watch;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSimulateCommand(options, out, err), 0) << err.str();
    std::string error;
    const std::optional<MemoryPreferenceStore> played =
        SqlitePreferenceStore::ReadCopy(folder.Path() / "prefs.sqlite", error);
    ASSERT_TRUE(played) << error;
    // SavedGame() above has twelve keys, so the played game has to bring more than those for the
    // loop to be worth running.
    ASSERT_GT(played->Values().size(), 12u);
    for (const auto& [key, value] : played->Values()) {
        const std::optional<SavedKeys::Kind> kind = SavedKeys::KindOf(key);
        ASSERT_TRUE(kind) << key;
        // The numbers of SavedKeys::Kind have to follow the order of the types in the stored
        // value. Reordering one without the other breaks this.
        EXPECT_EQ(static_cast<std::size_t>(*kind), value.index()) << key;
    }
    const SaveFile::Opened opened = SaveFile::Read(SaveFile::Write(played->Values()));
    ASSERT_TRUE(opened.values) << opened.why;
    EXPECT_EQ(opened.values->Values(), played->Values());
}

}  // namespace
