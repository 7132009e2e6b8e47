#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "engine/Button.h"
#include "engine/ClipRect.h"
#include "engine/Image.h"
#include "engine/PointerBlocker.h"
#include "engine/Text.h"
#include "floor/BoxMoveToCar.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "scene/BuildingScreenFixture.h"
#include "scene/PressableOverlaps.h"
#include "services/NoSavedGames.h"
#include "ui/UISaves.h"

namespace {

// No two things a player can press lie over each other, in every state a player meets: the building
// wherever it is scrolled, each panel open over it, each tutorial hint. Whatever a later change adds
// to the screen is checked by the same rule.
class PressableOverlapTest : public BuildingScreenFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { PlayOnScreenOfHeight(GetParam()); }

    // Each pair of objects found over each other is told once, with the first state it was seen in.
    // A bonus carrier in flight crosses the building on purpose, over its controls, for a tap aimed at
    // it; it flies under the bars and panels, so over anything else it still counts.
    static bool CarrierOverTheBuilding(const PressableOverlap& overlap) {
        return overlap.upper.starts_with("Canvas/Carriers/") && overlap.lower.starts_with("Canvas/BuildingView/");
    }
    // Every text on its picture, clear of the picture's rim; cutsCount: the screen is at rest (the
    // building cannot scroll), so no text is cut by the view.
    void ExpectTextsInPlace(const std::string& state, bool cutsCount) {
        for (const MisplacedText& text : MisplacedTexts(GetScene(), cutsCount)) {
            if (reported.insert(text.path + " " + text.fault).second) {
                ADD_FAILURE() << state << ": " << text.path << " \"" << text.text << "\" " << text.fault;
            }
        }
    }
    void ExpectNoOverlaps(const std::string& state, const SceneObject* takenAsShown = nullptr) {
        ExpectTextsInPlace(state, false);
        for (const PressableOverlap& overlap : PressableOverlaps(GetScene(), takenAsShown)) {
            if (CarrierOverTheBuilding(overlap)) {
                continue;
            }
            if (reported.insert(overlap.upper + " " + overlap.lower).second) {
                ADD_FAILURE() << state << ": " << overlap.upper << " lies over " << overlap.lower << " in ("
                              << overlap.where.left * 100 << ", " << overlap.where.bottom * 100 << ") to ("
                              << overlap.where.right * 100 << ", " << overlap.where.top * 100 << ")";
            }
        }
    }
    // From the bottom to the top of the building, a step at a time, as a drag goes.
    void ExpectNoOverlapsWhileScrolling(const std::string& state) {
        constexpr float step = 20;  // canvas units
        const float range = View().ScrollRange();
        for (float distance = 0; distance < range + step; distance += step) {
            const float position = range > 0 ? std::min(distance / range, 1.0f) : 0;
            View().SetVerticalNormalizedPosition(position);
            std::ostringstream name;
            name << state << " scrolled to " << position;
            ExpectNoOverlaps(name.str());
        }
        View().SetVerticalNormalizedPosition(0);
    }
    // A building of four open floors whose owner can afford and is high enough for the fifth.
    void StartRichBuilding() {
        StartBuilding(4);
        Lvl::LV->currentLvl = 30;
        Lvl::LV->UpdateFloorLocks();
        Income::I->ChangeCoins(1e12);
        RunFrames(1);
    }

    std::set<std::string> reported;
};

// The rule itself, on a small screen: a button over another, and what may change that. The lower
// one sits in a frame that can clip it; a cover can lie between the two.
TEST(PressableOverlapRule, CountsOnlyWhatAPlayerCouldAimAt) {
    struct Case {
        const char* what;
        std::function<void(SceneObject& upper, SceneObject& frame, SceneObject& cover)> arrange;
        bool overlap;
    };
    const Case cases[] = {
        {"a button over another", [](SceneObject&, SceneObject&, SceneObject&) {}, true},
        {"the upper cannot be pressed just now",
         [](SceneObject& upper, SceneObject&, SceneObject&) { upper.GetComponent<Button>()->SetInteractable(false); },
         true},
        {"side by side, edges touching",
         [](SceneObject& upper, SceneObject&, SceneObject&) {
             upper.localPosition = {-10, 0, 0};
         },
         false},
        {"a cover between the two", [](SceneObject&, SceneObject&, SceneObject& cover) { cover.SetActive(true); },
         false},
        {"the lower clipped away where the upper lies",
         [](SceneObject&, SceneObject& frame, SceneObject&) { frame.AddComponent<ClipRect>(); }, false},
        {"the upper hidden", [](SceneObject& upper, SceneObject&, SceneObject&) { upper.SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        Scene scene{SceneServices{}};
        SceneObject& screen = scene.CreateObject("Screen");
        screen.size = {200, 200};
        SceneObject& frame = screen.AddChild("Frame");
        frame.localPosition = {-75, 0, 0};
        frame.size = {50, 200};
        SceneObject& lower = frame.AddChild("Lower");
        lower.localPosition = {25, 0, 0};
        lower.size = {40, 40};
        lower.AddComponent<Button>();
        SceneObject& cover = screen.AddChild("Cover");
        cover.size = {200, 200};
        cover.AddComponent<PointerBlocker>();
        cover.SetActive(false);
        SceneObject& upper = screen.AddChild("Upper");
        upper.localPosition = {-30, 0, 0};
        upper.size = {40, 40};
        upper.AddComponent<Button>();
        c.arrange(upper, frame, cover);
        scene.Start();
        const auto overlaps = PressableOverlaps(scene);
        ASSERT_EQ(overlaps.size(), c.overlap ? 1u : 0u) << c.what;
        if (c.overlap) {
            EXPECT_EQ(overlaps[0].upper, "Screen/Upper") << c.what;
            EXPECT_EQ(overlaps[0].lower, "Screen/Frame/Lower") << c.what;
        }
    }
}

TEST_P(PressableOverlapTest, TheBuildingWhereverItIsScrolled) {
    StartBuilding(20);
    ExpectNoOverlapsWhileScrolling("20 open floors");
    StartRichBuilding();
    ExpectNoOverlapsWhileScrolling("4 open floors and the fifth to buy");
}

TEST_P(PressableOverlapTest, EachPanelAPlayerOpens) {
    // As many backups as the list shows.
    class FullSaves : public NoSavedGames {
    public:
        std::vector<Backup> Backups() const override {
            return std::vector<Backup>(UISaves::listLength, {1, {"2026-06-01 12:00:00", 1e15, 999, 20}});
        }
    } saves;
    device.savedGames = &saves;
    WriteSavedGame(Record("1000=0=0=2"), "0,0,", "0,0,", "0,0,");
    preferences.SetInt("TutorialStep", 5);
    StartGame();
    RunFrames(2);
    ExpectNoOverlaps("the welcome back");
    TapIn("PanelOfflineEarnings", "FreeButton");
    ExpectNoOverlaps("the reward panel");
    TapIn("PanelReward", "CollectButton");
    RunSeconds(2.5);

    StartRichBuilding();
    Tap("FLOOR0");
    ASSERT_TRUE(Find("PanelUpdateFloor").ActiveSelf());
    ExpectNoOverlaps("a floor's upgrade panel");
    TapIn("PanelUpdateFloor", "Close");
    RunSeconds(1);
    Tap("DELIVERY");
    ASSERT_TRUE(Find("PanelUpdateDelivery").ActiveSelf());
    ExpectNoOverlaps("the delivery upgrade panel");
    TapIn("PanelUpdateDelivery", "Close");
    RunSeconds(1);

    View().SetVerticalNormalizedPosition(1);
    TapIn("Floor4", "BuyButton");
    ASSERT_TRUE(Find("PanelChooseItem").ActiveSelf());
    for (const char* tab : {"the chooser's products", "the chooser's workers", "the chooser's walls"}) {
        ExpectNoOverlaps(tab);
        if (Find("Next").ActiveSelf()) {
            Tap("Next");
        }
    }
    Tap("DONE");
    RunFrames(2);
    ASSERT_TRUE(Find("PanelRateMe").ActiveSelf()) << "the fifth floor asks for a rating";
    ExpectNoOverlaps("the rating prompt");
    TapIn("PanelRateMe", "Later");

    Tap("SettingsButton");
    ExpectNoOverlaps("the settings panel");
    TapIn("PanelSettings", "ResetButton");
    ExpectNoOverlaps("the reset's question");
    TapIn("PanelResetConfirm", "Cancel");
    TapIn("PanelSettings", "SavesButton");
    ExpectNoOverlaps("the saves' list, full");
    TapIn("Backup7", "Restore");
    ExpectNoOverlaps("the question before a backup is put back");
    TapIn("PanelRestoreConfirm", "Cancel");
    TapIn("PanelSaves", "Close");
    EnterTestPanelCode(settings.testPanelCode);
    ASSERT_TRUE(Find("PanelTest").ActiveSelf());
    ExpectNoOverlaps("the test panel over the settings");
    TapIn("PanelTest", "SaveSlots");
    ExpectNoOverlaps("the save slots over the test panel");
    TapIn("DebugSavePanel", "Close");
    TapIn("PanelTest", "Close");
    TapIn("PanelSettings", "Close");

    Lvl::LV->IncreaseExpLvl(1e15);
    ASSERT_TRUE(RunUntil([] { return Lvl::LV->lvlUp->Interactable(); }, 5));
    Tap("LevelUp");
    ASSERT_TRUE(Find("PanelBonusLvlUp").ActiveSelf());
    ExpectNoOverlaps("the level-up bonus");
}

// Until the hint of the level-up the building cannot scroll: every text it shows is shown whole.
TEST_P(PressableOverlapTest, EachTutorialHint) {
    StartGame();
    RunFrames(1);
    ExpectNoOverlaps("the welcome");
    ExpectTextsInPlace("the welcome", true);
    Tap("WelcomeButton");
    ExpectNoOverlaps("the chooser with its hint");
    FinishChooser();
    Income::I->ChangeCoins(50);
    RunFrames(1);
    ASSERT_TRUE(Find("HintUpgradeReady").ActiveSelf());
    ExpectNoOverlaps("the hint of the first upgrade");
    ExpectTextsInPlace("the hint of the first upgrade", true);
    Tap("FLOOR0");
    ASSERT_TRUE(Find("HintBuyButton").ActiveSelf());
    ExpectNoOverlaps("the hint of the buy button");
    TapIn("PanelUpdateFloor", "BuyButton");
    TapIn("PanelUpdateFloor", "Close");
    Lvl::LV->IncreaseExpLvl(1e6);
    ASSERT_TRUE(RunUntil([&] { return Find("HintLevelUp").ActiveSelf(); }, 10));
    ExpectNoOverlapsWhileScrolling("the hint of the level-up");
}

// The building is drawn part over part, the loading bay first, then each floor over the one below: a
// picture or text of one part reaching into a part drawn after it is cut off there. A truck's pay is
// looked at at the top of its rise, under the profit booster, which puts its x3 badge over the amount.
TEST_P(PressableOverlapTest, NothingOfAPartOfTheBuildingReachesUnderAPartDrawnOverIt) {
    StartBuilding(3);
    GameManager::GM->profitBoost = 3;
    SceneObject& road = Find("Road");
    const auto risen = [&] {
        for (const auto& child : road.Children()) {
            if (const auto* popup = child->GetComponent<BoxMoveToCar>(); popup && !child->IsDestroyed()) {
                return Vec2{child->localPosition.x, child->localPosition.y} == popup->riseTarget;
            }
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(risen, 30)) << "a truck pays";
    ASSERT_TRUE(FindIn("Road", "ProfitBadge").ActiveInHierarchy());
    std::vector<const SceneObject*> parts{&Find("LoadingBay")};
    for (const auto& floor : Find("Floors").Children()) {
        if (floor->ActiveSelf()) {
            parts.push_back(floor.get());
        }
    }
    for (std::size_t part = 0; part < parts.size(); ++part) {
        std::vector<SceneObject*> drawn;
        parts[part]->CollectDescendants(drawn);
        for (const SceneObject* object : drawn) {
            const auto* picture = object->GetComponent<Image>();
            const auto* text = object->GetComponent<Text>();
            if (!object->ActiveInHierarchy() || !((picture && picture->Enabled()) || (text && !text->text.empty()))) {
                continue;
            }
            for (std::size_t above = part + 1; above < parts.size(); ++above) {
                const WorldRect under = object->WorldBounds().Intersect(parts[above]->WorldBounds());
                EXPECT_FALSE(under.Width() > World(0.1f) && under.Height() > World(0.1f))
                    << PathOf(*object) << " reaches " << (under.top - under.bottom) * 100 << " units under "
                    << PathOf(*parts[above]);
            }
        }
    }
}

// Every panel and overlay the scene holds, each taken as shown over the building as it was built: a
// panel added later is checked without being named here.
TEST_P(PressableOverlapTest, EveryHiddenOverlayAsItWasBuilt) {
    StartRichBuilding();
    SceneObject& canvas = Find("Canvas");
    int overlays = 0;
    for (std::size_t i = 0; i < canvas.ChildCount(); ++i) {
        const SceneObject& overlay = *canvas.Child(i);
        if (!overlay.ActiveSelf()) {
            ExpectNoOverlaps(overlay.Name() + " shown", &overlay);
            ++overlays;
        }
    }
    EXPECT_GE(overlays, 10) << "the panels, the hints and the reward's layers";
}

INSTANTIATE_TEST_SUITE_P(Screens, PressableOverlapTest, testing::ValuesIn(screenHeights), HeightName);

}  // namespace
