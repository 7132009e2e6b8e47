/*
 * Checks how the game's settings are read from a JSON file: what is taken over, what falls back to
 * its default and what the log says about it. Some tests put a file into a fresh folder and go
 * through Load; others hand text to FromJsonText, which fills an object of the caller's. Content
 * unusable as a whole yields the defaults and one warning, while a single bad value or parent
 * costs just that part. Warnings name a setting by its path without quoting its value, which may
 * be a key.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "store/DataFiles.h"
#include "store/SettingsFile.h"
#include "store/TemporaryDirectory.h"

namespace {

// Returns the content as it stands, so two reads can be compared byte for byte. A file that cannot
// be opened gives an empty text rather than an error, so existence has to be checked separately.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that ends with the statement, so the text is flushed and the file
// closed before a Load can follow. Earlier content is replaced.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// Compares through the JSON text, so a setting has to be written by ToJsonText for this check to
// cover it.
bool SameAsDefaults(const GameSettings& settings) {
    return SettingsFile::ToJsonText(settings) == SettingsFile::ToJsonText(GameSettings());
}

TEST(SettingsFileTest, AMissingFileIsCreatedWithTheDefaultsOnlyThePlayerCanReadAndReadsBackTheSame) {
    TemporaryDirectory folder;
    LogCapture log;
    const GameSettings created = SettingsFile::Load(folder.Path());
    const std::filesystem::path file = folder.Path() / SettingsFile::fileName;
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(SameAsDefaults(created));
    // The mask drops the set-user, set-group and sticky bits; of the rest exactly 0600 must
    // remain, so one bit for group or others fails the test.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "it holds the SDK key";
    // Taken between the two loads: the second one finds this file, and the comparison below shows
    // whether it changed a byte.
    const std::string text = Read(file);
    EXPECT_NE(text.find("\"sdkKey\""), std::string::npos);
    EXPECT_NE(text.find("\"fillRate\": 0.9"), std::string::npos);
    EXPECT_TRUE(SameAsDefaults(SettingsFile::Load(folder.Path())));
    EXPECT_EQ(Read(file), text) << "an existing file is never rewritten";
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SettingsFileTest, AFileThatIsNoJsonObjectIsLeftAloneAndTheDefaultsAreUsedWithoutQuotingIt) {
    const std::string secret = "s3cretKeyThatMustNotLeak";
    // Three ways to miss a JSON object: braces left open, a valid array, and two bytes that cannot
    // occur in UTF-8. Each element has to be a std::string, as a braced list in a range-for needs
    // one common type.
    for (const std::string& broken : {"{\"ads\": {\"mediation\": {\"sdkKey\": \"" + secret + "\"",
                                      "[\"" + secret + "\"]", std::string("\xff\xfe")}) {
        TemporaryDirectory folder;
        const std::filesystem::path file = folder.Path() / SettingsFile::fileName;
        Write(file, broken);
        LogCapture log;
        EXPECT_TRUE(SameAsDefaults(SettingsFile::Load(folder.Path())));
        EXPECT_EQ(Read(file), broken);
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.ContainsFragment("the default settings are used"));
        EXPECT_FALSE(log.ContainsFragment(secret));
    }
}

TEST(SettingsFileTest, ANumberBeyondADoubleOrAFolderInPlaceOfTheFileIsToldByItsPlaceAndTheDefaultsAreUsed) {
    const std::string secret = "s3cretKeyThatMustNotLeak";
    // All but the last text are well-formed JSON whose number exceeds the largest double, about
    // 1.8e308, so even -2e308 is too much. The last one breaks the syntax with a stray 1: 34 bytes
    // up to the key's opening quote, 24 of key, a quote and a space put it at byte 61.
    const struct {
        std::string text;
        // A fragment the warning must contain. Places are JSON pointers, where ~ turns into ~0 and
        // / into ~1, so the key a~/b is told as /a~0~1b; array elements count from 0. Bytes count
        // from 1 and give the number's last digit: in [1, 2, 1e400] that is byte 12.
        const char* told;
    } cases[] = {
        {R"({"x": [-2e308]})", "the number at /x/0 (byte 13) is beyond what the game can hold"},
        {R"({"ads": {"mediation": {"sdkKey": ")" + secret + R"(", "rewardedUnit": 1e400}}})",
         "the number at /ads/mediation/rewardedUnit"},
        {R"({"houseAds": {"direct": {"rewarded": {"fillRate": 1E+999}}}})",
         "the number at /houseAds/direct/rewarded/fillRate"},
        {"[1, 2, 1e400]", "the number at /2 (byte 12)"},
        {R"({"a~/b": -1e400})", "the number at /a~0~1b"},
        {R"({"ads": {"mediation": {"sdkKey": ")" + secret + R"(" 1}}})", "it breaks off at byte 61, in /ads/mediation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TemporaryDirectory folder;
        const std::filesystem::path file = folder.Path() / SettingsFile::fileName;
        Write(file, c.text);
        LogCapture log;
        EXPECT_TRUE(SameAsDefaults(SettingsFile::Load(folder.Path())));
        EXPECT_EQ(Read(file), c.text) << "left as it is";
        // Has to be an ASSERT: the failure message below reads Lines()[0], which needs at least
        // one entry.
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.ContainsFragment(c.told)) << log.Lines()[0].message;
        EXPECT_TRUE(log.ContainsFragment("it is left as it is and the default settings are used"));
        EXPECT_FALSE(log.ContainsFragment(secret));
    }

    TemporaryDirectory folder;
    // The name is taken, though not by a file, so Load must neither treat it as missing nor put a
    // new file in its place.
    std::filesystem::create_directory(folder.Path() / SettingsFile::fileName);
    LogCapture log;
    EXPECT_TRUE(SameAsDefaults(SettingsFile::Load(folder.Path())));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / SettingsFile::fileName));
    EXPECT_TRUE(log.ContainsFragment("cannot be read (it is a folder, not a file)"));
}

TEST(SettingsFileTest, AParentOfTheWrongKindIsToldOnceAndTheSettingsBesideItAreRead) {
    GameSettings settings;
    LogCapture log;
    // The result is true although three parents have the wrong kind: the root is an object, and
    // faults further in are reported through the log alone.
    ASSERT_TRUE(SettingsFile::FromJsonText(R"({
        "analytics": "x",
        "houseAds": [1, 2],
        "ads": {"mediation": 5, "direct": {"rewardedUnit": "my-direct"}},
        "store": {"address": "https://store.example"}
    })",
                                           settings, "settings.json"));
    EXPECT_EQ(settings.storeAddress, "https://store.example");
    EXPECT_EQ(settings.directRewardedUnit, "my-direct");
    EXPECT_EQ(settings.analyticsApiKey, GameSettings().analyticsApiKey);
    EXPECT_EQ(settings.houseAdsEnabled, GameSettings().houseAdsEnabled);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3) << "each parent once, not once per setting under it";
    // The space at the end closes the path, so a warning about /ads/mediation/sdkKey could not
    // pass for one about /ads/mediation.
    for (const char* parent : {"/analytics ", "/houseAds ", "/ads/mediation "}) {
        EXPECT_TRUE(log.ContainsFragment(std::string("The setting ") + parent + "in settings.json must be an object"))
            << parent;
    }
}

TEST(SettingsFileTest, EachValueIsReadOnItsOwnAndOneOfTheWrongKindKeepsItsDefault) {
    TemporaryDirectory folder;
    // Three values are refused: a number as sdkKey, a fillRate of 1.5, which is a number but still
    // not accepted, and a text as required. The unknown somethingNew brings no warning, so the
    // count below stays at 3.
    Write(folder.Path() / SettingsFile::fileName, R"({
        "ads": {"mediation": {"sdkKey": 12345, "rewardedUnit": "my-rewarded"}},
        "houseAds": {"enabled": false, "direct": {"rewarded": {"fillRate": 1.5, "loadSeconds": 2}}},
        "consent": {"required": "no"},
        "somethingNew": true
    })");
    LogCapture log;
    const GameSettings settings = SettingsFile::Load(folder.Path());
    const GameSettings defaults;
    EXPECT_EQ(settings.mediationRewardedUnit, "my-rewarded");
    EXPECT_FALSE(settings.houseAdsEnabled);
    EXPECT_EQ(settings.directRewarded.loadSeconds, 2);
    EXPECT_EQ(settings.mediationInterstitialUnit, defaults.mediationInterstitialUnit) << "absent: the default";
    EXPECT_EQ(settings.mediationSdkKey, defaults.mediationSdkKey);
    EXPECT_EQ(settings.directRewarded.fillRate, defaults.directRewarded.fillRate);
    EXPECT_EQ(settings.consentRequired, defaults.consentRequired);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.ContainsFragment("/ads/mediation/sdkKey"));
    EXPECT_TRUE(log.ContainsFragment("/houseAds/direct/rewarded/fillRate"));
    EXPECT_TRUE(log.ContainsFragment("/consent/required"));
    EXPECT_FALSE(log.ContainsFragment("12345"));
}

TEST(SettingsFileTest, TheTestPanelsCodeIsSixDigitsOfOneToThreeOrTheDefault) {
    // The refused codes break one rule at a time: 12312 is too short, 1231231 too long, and 123412
    // has the right length but contains a 4.
    const struct {
        const char* code;
        bool kept;
    } cases[] = {
        {"111111", true}, {"321123", true}, {"12312", false}, {"1231231", false}, {"123412", false}, {"", false},
    };
    for (const auto& c : cases) {
        GameSettings settings;
        LogCapture log;
        ASSERT_TRUE(SettingsFile::FromJsonText(std::string(R"({"testPanel": {"code": ")") + c.code + R"("}})", settings,
                                               "settings.json"));
        EXPECT_EQ(settings.testPanelCode, c.kept ? c.code : GameSettings().testPanelCode) << c.code;
        // Checks both directions: a refused code is reported by its path, and an accepted one
        // causes no such warning.
        EXPECT_EQ(log.ContainsFragment("/testPanel/code"), !c.kept) << c.code;
        // An empty code is left out because an empty fragment is part of any text.
        if (!c.kept && *c.code) {
            EXPECT_FALSE(log.ContainsFragment(c.code)) << "the code is not quoted";
        }
    }
}

// The four values all differ, so a path read into the wrong field shows up in the comparisons.
TEST(SettingsFileTest, TheStoreTheSupportMailAndBothKeysAreReadFromTheFile) {
    GameSettings settings;
    ASSERT_TRUE(SettingsFile::FromJsonText(R"({
        "store": {"address": "https://store.example"},
        "support": {"mailAddress": "help@example.org"},
        "analytics": {"apiKey": "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
        "attribution": {"developerKey": "abcdefghijKLMNOPQRST01"}
    })",
                                           settings, "settings.json"));
    EXPECT_EQ(settings.storeAddress, "https://store.example");
    EXPECT_EQ(settings.supportMailAddress, "help@example.org");
    EXPECT_EQ(settings.analyticsApiKey, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(settings.attributionDeveloperKey, "abcdefghijKLMNOPQRST01");
}

}  // namespace
