/*
 * Presses video buttons while no network has a video and checks that the answer is a short toast
 * next to the button, with coins, panel and show count untouched. The first test walks a table of
 * buttons, each on a freshly started game brought to the point where its button can be pressed.
 * The second calls the toast directly to check that a newer note replaces the older one and
 * restarts its time. Both share ExpectBeside for the placement.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "monetisation/AdsFixture.h"
#include "ui/UIToast.h"

namespace {

// What a video button says when no video is ready: a toast beside it, and nothing else changes.
class NoVideoToastTest : public AdsFixture {
protected:
    SceneObject& Toast() { return Find("Toast"); }
    std::string ToastText() { return FindIn("Toast", "Text").GetComponent<Text>()->text; }
    // Interactable alone is not enough, since a button inside a closed panel can still be
    // interactable; the whole chain of parents must be active. An object without a Button counts
    // as not pressable.
    bool Pressable(const SceneObject& object) {
        const Button* button = object.GetComponent<Button>();
        return button && button->Interactable() && object.ActiveInHierarchy();
    }
    // The toast sits just above the pressed object (or just below it), across its middle, within the screen.
    void ExpectBeside(const SceneObject& pressed) {
        const WorldRect toast = Toast().WorldBounds();
        const WorldRect button = pressed.WorldBounds();
        const WorldRect screen = Find("Canvas").WorldBounds();
        const float middle = (button.left + button.right) / 2;
        EXPECT_TRUE(toast.left <= middle && middle <= toast.right) << "across the button's middle";
        // World y grows upwards, so a negative gap means the toast is not on that side. A button
        // from 1.0 to 1.5 and a toast from 1.6 to 1.9 give 0.1 above and -0.9 below, which passes;
        // two negative gaps mean the toast overlaps the button's height.
        const float gapAbove = toast.bottom - button.top;
        const float gapBelow = button.bottom - toast.top;
        EXPECT_TRUE((gapAbove >= 0 && gapAbove < 0.3f) || (gapBelow >= 0 && gapBelow < 0.3f))
            << "beside the button, not over it: " << gapAbove << " above, " << gapBelow << " below";
        EXPECT_TRUE(toast.left >= screen.left && toast.right <= screen.right && toast.bottom >= screen.bottom &&
                    toast.top <= screen.top)
            << "on the screen: " << toast.left << "," << toast.bottom << "," << toast.right << "," << toast.top
            << " in " << screen.left << "," << screen.bottom << "," << screen.right << "," << screen.top;
    }
};

TEST_F(NoVideoToastTest, EachVideoButtonWithNoVideoReadySaysSoBesideItAndLeavesEverythingAsItWas) {
    struct Case {
        const char* name;
        std::function<void()> prepare;  // brings the button on screen, pressable
        const char* panel;              // stays open; nullptr: none
        const char* parent;
        const char* button;
    };
    const Case cases[] = {
        {"the welcome back's video", [] {}, "PanelOfflineEarnings", "PanelOfflineEarnings", "VideoButton"},
        {"the level-up's video",
         [this] {
             Lvl::LV->IncreaseExpLvl(Lvl::LV->expUpLvl[0]);
             // The level-up button does not take presses in the same instant the level is reached,
             // so the tap has to wait for it.
             ASSERT_TRUE(RunUntil([] { return Lvl::LV->lvlUp->Interactable(); }, 5));
             Tap("LevelUp");
         },
         "PanelBonusLvlUp", "PanelBonusLvlUp", "VideoButton"},
        {"a floor's video",
         [this] {
             Lvl::LV->currentLvl = UpdateData::UD->openFloorEachAmountLvl;
             Lvl::LV->UpdateFloorLocks();
             // ChangeCoins adds to the balance, so passing the target minus the current coins
             // leaves exactly 30000 whatever was earned before.
             Income::I->ChangeCoins(30000 - GameManager::GM->coins);
             RunFrames(1);
         },
         nullptr, "Floor1", "VideoButton"},
        {"a booster", [] {}, nullptr, "BoosterBar", "BoosterProfitValue"},
        {"the turbo bank", [this] { Tap("SpeedBank"); }, "PanelSpeedBank", "PanelSpeedBank", "AddTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartReturningPlayerWithAdsRunning();
        // A null panel is turned into an empty string first, because a std::string must not be
        // built from nullptr. Every case but the welcome back's own has to close that panel and
        // collect its reward before its button can be reached.
        if (std::string(c.panel ? c.panel : "") != "PanelOfflineEarnings") {
            TapIn("PanelOfflineEarnings", "FreeButton");
            TapIn("PanelReward", "CollectButton");
            RunSeconds(2.5);
        }
        c.prepare();
        SceneObject& button = FindIn(c.parent, c.button);
        ASSERT_TRUE(RunUntil([&] { return Pressable(button); }, 5));
        ASSERT_FALSE(Toast().ActiveInHierarchy());
        // Both values are read right before the tap, so the comparisons below cover only the press
        // and the single frame after it.
        const double coins = GameManager::GM->coins;
        const int shows = mediation->rewarded.shows;

        pointer->TapObject(button);
        RunFrames(1);
        ASSERT_TRUE(Toast().ActiveInHierarchy());
        EXPECT_EQ(ToastText(), "No video right now. Try again in a moment.");
        ExpectBeside(button);
        // The probe is at the toast's own centre, where it would be hit first if it took presses.
        EXPECT_NE(pointer->HitTest({Toast().WorldPosition().x, Toast().WorldPosition().y}), &Toast())
            << "the toast takes no press";
        if (c.panel) {
            EXPECT_TRUE(Find(c.panel).ActiveSelf()) << "the panel stays as it was";
        }
        EXPECT_EQ(mediation->rewarded.shows, shows);
        EXPECT_EQ(GameManager::GM->coins, coins);

        RunSeconds(3);
        EXPECT_FALSE(Toast().ActiveInHierarchy()) << "it is gone after a moment";
    }
}

TEST_F(NoVideoToastTest, ANewNoteTakesThePlaceOfTheOneShownAndItsMomentStartsAgain) {
    StartGameWithAdsRunning();
    UIToast& toast = *UIToast::In;
    toast.ShowNear(Find("BoosterProductionSpeed"), "first");
    RunSeconds(2);
    toast.ShowNear(Find("SettingsButton"), "Write to help@example.com");
    // This is 4 s after the first note and 2 s after the second. A note is gone after 3 s, so the
    // toast can still be up only if the second call started the time again; one more second ends
    // it.
    RunSeconds(2);
    ASSERT_TRUE(Toast().ActiveInHierarchy());
    EXPECT_EQ(ToastText(), "Write to help@example.com");
    ExpectBeside(Find("SettingsButton"));
    RunSeconds(1);
    EXPECT_FALSE(Toast().ActiveInHierarchy());
}

}  // namespace
