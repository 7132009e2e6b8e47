#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "boosters/UISpeedBoostBank.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "frontend/OffscreenGameFixture.h"
#include "frontend/TextCache.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "persistence/SaveManager.h"
#include "scene/PressableOverlaps.h"
#include "ui/Tutorial.h"

namespace {

// Every caption a player sees is set whole on one line at its size, inside its rectangle, and keeps a
// little room from the rim of the picture it is written on: a caption too wide would be shrunk or
// broken in two by the drawing. Sentences in rectangles of two lines or more are broken into lines on
// purpose: all their lines fit the rectangle.
class TextFit : public OffscreenGameFixture {
protected:
    // Room between a text and the side of its picture, in canvas units (one pixel each here).
    static constexpr float roomBeside = 5;
    // The drawing breaks a text into lines where its rectangle holds this many.
    static constexpr float linesToBreak = 1.8f;

    void SetUp() override {
        OffscreenGameFixture::SetUp();
        texts = std::make_unique<TextCache>(window->Renderer(), false);
    }
    void TearDown() override {
        texts.reset();
        OffscreenGameFixture::TearDown();
    }

    // A returning player's building of nineteen floors, the first at its last level: the last floor's
    // cover shows the highest level gate, "LEVEL 114".
    void StartBuildingAtTheLastLevel() {
        std::string record = "1e15=0=0=19,DELIVERY=0,FLOOR0=998,";
        for (int floor = 1; floor < 20; ++floor) {
            record += "FLOOR" + std::to_string(floor) + "=0,";
        }
        preferences.SetString("Save", record);
        std::string designs;
        for (int floor = 0; floor < 19; ++floor) {
            designs += std::to_string(floor % 6) + ",";
        }
        for (const char* key : {"Products", "Workers", "Walls"}) {
            preferences.SetString(key, designs);
        }
        preferences.SetInt("Lvl", 20);
        preferences.SetString("Exp", "0");
        preferences.SetString("OfflineEarningsOneSecond", "0");
        preferences.SetInt("TutorialStep", static_cast<int>(Step::FinishTutorial));
        StartGame();
        RunFrames(2);
        if (Find("PanelOfflineEarnings").ActiveSelf()) {
            TapIn("PanelOfflineEarnings", "FreeButton");
            TapIn("PanelReward", "CollectButton");
            RunSeconds(2.5);
        }
    }

    void ExpectTextsFit(const std::string& state) {
        const SceneObject& canvas = Find("Canvas");
        std::vector<SceneObject*> objects;
        canvas.CollectDescendants(objects);
        for (const SceneObject* object : objects) {
            const auto* label = object->GetComponent<Text>();
            if (!object->ActiveInHierarchy() || !label || !label->Enabled() || label->text.empty() ||
                label->color.a <= 0) {
                continue;
            }
            // One pixel per canvas unit.
            const float unitsPerCanvasUnit = object->WorldScale().x / canvas.WorldScale().x;
            const int pixelSize = static_cast<int>(static_cast<float>(label->fontSize) * unitsPerCanvasUnit + 0.5f);
            const TextCache::Rendered* rendered = texts->Get(label->text, pixelSize, label->bold, label->color);
            ASSERT_NE(rendered, nullptr) << "no font";
            const WorldRect box = object->WorldBounds();
            const float textWidth = static_cast<float>(rendered->width) * canvas.WorldScale().x;
            const float lineHeight = static_cast<float>(rendered->height) * canvas.WorldScale().x;
            const bool sentence = std::count(label->text.begin(), label->text.end(), ' ') >= 2;
            const std::string where = state + ": " + PathOf(*object) + " \"" + label->text + "\"";
            const bool broken = label->wrap || label->text.find('\n') != std::string::npos;
            if (broken || (sentence && box.Height() >= lineHeight * linesToBreak)) {
                // Broken into lines at the rectangle's width, all of them inside it.
                const int wrapWidth = static_cast<int>(box.Width() / canvas.WorldScale().x + 0.5f);
                const TextCache::Rendered* lines =
                    texts->Get(label->text, pixelSize, label->bold, label->color, wrapWidth);
                ASSERT_NE(lines, nullptr);
                const float linesHeight = static_cast<float>(lines->height) * canvas.WorldScale().x;
                if (linesHeight > box.Height() + 0.0001f) {
                    Report(where, "takes " + std::to_string(lines->height) + " of height in a rectangle of " +
                                      std::to_string(box.Height() / canvas.WorldScale().x));
                }
                continue;
            }
            if (textWidth > box.Width() + 0.0001f) {
                Report(where, "is " + std::to_string(rendered->width) + " wide in a rectangle of " +
                                  std::to_string(box.Width() / canvas.WorldScale().x));
                continue;
            }
            const SceneObject* plate = PictureUnder(*object);
            if (!plate) {
                continue;
            }
            const float left = label->alignment == TextAlignment::Left    ? box.left
                               : label->alignment == TextAlignment::Right ? box.right - textWidth
                                                                          : (box.left + box.right - textWidth) / 2;
            const WorldRect picture = plate->WorldBounds();
            const float room =
                std::min(left - picture.left, picture.right - (left + textWidth)) / canvas.WorldScale().x;
            if (room < roomBeside - 0.001f) {
                Report(where, "comes " + std::to_string(room) + " from the side of " + PathOf(*plate));
            }
        }
    }

    void Report(const std::string& where, const std::string& fault) {
        if (reported.insert(where).second) {
            ADD_FAILURE() << where << " " << fault;
        }
    }

    std::unique_ptr<TextCache> texts;
    std::set<std::string> reported;
};

TEST_F(TextFit, EveryTextAPlayerSeesFitsOnOneLineWithRoomBesideIt) {
    StartBuildingAtTheLastLevel();
    // Three videos bank twelve hours; a second and a bit later the chip shows "11h:59m:5Xs", as wide as
    // the bank's time gets.
    auto& bank = *Find("SpeedBank").GetComponent<UISpeedBoostBank>();
    for (int video = 0; video < 3; ++video) {
        bank.OnVideoWatched();
    }
    RunSeconds(1.5);
    ASSERT_TRUE(FindIn("SpeedBank", "Time").GetComponent<Text>()->text.starts_with("11h:59m:5"));
    ExpectTextsFit("the building");
    auto& building = *Find("BuildingView").GetComponent<ScrollView>();
    building.SetVerticalNormalizedPosition(1);
    ASSERT_EQ(FindIn("Floor19", "LevelLock").FindChild("Text")->GetComponent<Text>()->text, "LEVEL 114");
    ExpectTextsFit("the building's top");
    building.SetVerticalNormalizedPosition(0);

    Tap("FLOOR0");
    RunFrames(2);
    ExpectTextsFit("the floor's upgrade panel");
    TapIn("PanelUpdateFloor", "Close");
    RunSeconds(0.5);
    Tap("DELIVERY");
    RunFrames(2);
    ExpectTextsFit("the delivery's upgrade panel");
    TapIn("PanelUpdateDelivery", "Close");
    RunSeconds(0.5);
    Tap("SpeedBank");
    ExpectTextsFit("the turbo bank");
    TapIn("PanelSpeedBank", "Close");
    Tap("SettingsButton");
    ExpectTextsFit("the settings");
    TapIn("PanelSettings", "Close");
    Lvl::LV->IncreaseExpLvl(1e15);
    ASSERT_TRUE(RunUntil([] { return Lvl::LV->lvlUp->Interactable(); }, 5));
    Tap("LevelUp");
    ExpectTextsFit("the level-up bonus");
}

TEST_F(TextFit, EveryTutorialHintsTextFits) {
    StartGame();
    RunFrames(1);
    ExpectTextsFit("the welcome");
    Tap("WelcomeButton");
    ExpectTextsFit("the chooser's hint");
    for (const char* tab : {"the workers' hint", "the walls' hint"}) {
        Tap("Next");
        ExpectTextsFit(tab);
    }
    Tap("DONE");
    RunFrames(2);
    Income::I->ChangeCoins(50);
    RunFrames(1);
    ASSERT_TRUE(Find("HintUpgradeReady").ActiveSelf());
    ExpectTextsFit("the hint of the first upgrade");
    Tap("FLOOR0");
    ExpectTextsFit("the hint of the buy button");
    TapIn("PanelUpdateFloor", "Close");
    Lvl::LV->IncreaseExpLvl(1e6);
    ASSERT_TRUE(RunUntil([&] { return Find("HintLevelUp").ActiveSelf(); }, 10));
    ExpectTextsFit("the hint of the level-up");
}

}  // namespace
