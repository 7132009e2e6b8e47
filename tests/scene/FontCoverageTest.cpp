// The page carries its fonts cut down to the characters listed in web/font-characters.txt: a text
// with any other character would show boxes in the browser. These scenarios collect what the scene
// holds and shows, as a player meets it, and hold every character of it to that list.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "engine/Gui.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "format/NiceCurrencyFormat.h"
#include "scene/GameFixture.h"

namespace {

// A text's characters, each as its UTF-8 bytes.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::set<std::string> FontCharacters() {
    std::ifstream file(CRATEWICK_FONT_CHARACTERS, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    const std::vector<std::string> listed = Characters(contents.str());
    return {listed.begin(), listed.end()};
}

class FontCoverageTest : public GameFixture {
protected:
    void SetUp() override { ASSERT_GT(fontCharacters.size(), 90u) << "cannot read " << CRATEWICK_FONT_CHARACTERS; }

    // Notes each character the fonts lack, with a text that holds it.
    void Check(const std::string& text, const std::string& where) {
        for (const std::string& character : Characters(text)) {
            if (character != "\n" && !fontCharacters.contains(character)) {
                missing.emplace(character, where + ": \"" + text + "\"");
            }
        }
    }
    // Every label of the scene, shown or not (panels wait hidden for their moment), and the GUI pass's.
    void CheckScene() {
        std::vector<SceneObject*> objects;
        for (const auto& root : GetScene().RootObjects()) {
            objects.push_back(root.get());
            root->CollectDescendants(objects);
        }
        for (SceneObject* object : objects) {
            for (const auto& component : object->Components()) {
                if (const auto* label = dynamic_cast<const Text*>(component.get())) {
                    Check(label->text, object->Name());
                }
            }
        }
        for (const Gui::Label& label : GetScene().GuiPass().Labels()) {
            Check(label.text, "a GUI label");
        }
    }
    std::string Report() const {
        std::string report;
        for (const auto& [character, where] : missing) {
            report += "\n  '" + character + "' in " + where;
        }
        return report;
    }

    const std::set<std::string> fontCharacters = FontCharacters();
    std::map<std::string, std::string> missing;
};

TEST_F(FontCoverageTest, EveryTextOfANewGameAndOfAPlayedOneIsInTheFonts) {
    StartGame();
    RunFrames(1);
    CheckScene();
    // The player bot plays the first half hour: the tutorial, designs, upgrades, floors, level-ups,
    // bonus carriers and their panels, each with the labels and flying amounts they bring.
    AutoPlayer bot(GetScene());
    for (int second = 0; second < 30 * 60; ++second) {
        for (int i = 0; i < 60; ++i) {
            RunFrames(1);
            bot.AfterFrame();
        }
        CheckScene();
    }
    EXPECT_GE(bot.FloorsBought(), 1);
    EXPECT_TRUE(missing.empty()) << "characters missing from the page's fonts:" << Report();
}

TEST_F(FontCoverageTest, EveryAmountTheGameWritesIsInTheFonts) {
    // Amounts from one coin to the last suffix, with either decimal separator a player's language may give.
    const char separatorBefore = NiceCurrencyFormat::DecimalSeparator();
    for (const char separator : {'.', ','}) {
        NiceCurrencyFormat::SetDecimalSeparator(separator);
        for (double amount = 1.5; amount < 1e300; amount *= 7.3) {
            for (const int decimals : {0, 1, 2}) {
                Check(NiceCurrencyFormat::ConvertToString(amount, decimals), "an amount");
            }
        }
    }
    NiceCurrencyFormat::SetDecimalSeparator(separatorBefore);
    EXPECT_TRUE(missing.empty()) << "characters missing from the page's fonts:" << Report();
}

}  // namespace
