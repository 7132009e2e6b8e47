/*
 * Covers the player's level: the tables of experience needs and bonuses, the bar and button that
 * lead to a level-up, the floor locks that open with it, and loading a stored level. Experience is
 * added first, the bar follows over the next frames, and only a full bar enables the button that
 * raises the level and opens the bonus panel. Level n reads its need at index n - 1, and level
 * 1000 is the end. The boost gauge is tested apart, on components built by hand.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "game/UIGetLvl.h"
#include "game/UpdateData.h"
#include "game/UpgradeBoosts.h"
#include "persistence/SaveManager.h"
#include "scene/GameFixture.h"
#include "ui/UIGetBonusCoins.h"

namespace {

class LvlTest : public GameFixture {
protected:
    void SetUp() override {
        StartGameWithFirstFloor();
        RunFrames(1);
    }
    static Lvl& Level() { return *Lvl::LV; }
    UIGetBonusCoins& Bonus() { return *Find("PanelBonusLvlUp").GetComponent<UIGetBonusCoins>(); }
    // Indexed by the floor number itself, as floor 0 has an entry here too.
    bool LockShown(int floor) { return SaveManager::SM->emptyFloors[static_cast<std::size_t>(floor)]->Child(3)->ActiveSelf(); }
};

TEST(LvlTables, ExperienceAndBonusGrowByTheirFactors) {
    Lvl level;
    level.BuildTables();
    // After the first, the needs equal 400 · 1.5^i · 1.5i: for i = 3 that is 1350 · 4.5 = 6075.
    // Those products are exact in binary and compared exactly. The bonuses grow by 1.4, which no
    // double holds exactly, so they get a small tolerance.
    const double needs[] = {400, 900, 2700, 6075, 12150, 22781.25};
    const double bonuses[] = {5000, 7000, 9800, 13720, 19208};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(level.expUpLvl[static_cast<std::size_t>(i)], needs[i]) << "level " << i + 1;
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(level.bonusCoins[static_cast<std::size_t>(i)], bonuses[i]) << "reaching level " << i + 2;
    }
    ASSERT_EQ(level.expUpLvl.size(), 1000u);
    EXPECT_TRUE(std::isinf(level.expUpLvl[990])) << "past the double range from level 991";
    EXPECT_TRUE(std::isfinite(level.expUpLvl[989]));
}

TEST_F(LvlTest, ExperienceFillsTheBarAndAFullBarLightsTheLevelUpButton) {
    Level().IncreaseExpLvl(200);
    // The bar moves over several frames, so it is read only after time has passed.
    RunSeconds(1);
    EXPECT_NEAR(Level().barExp->FillAmount(), 0.5, 0.011);
    EXPECT_FALSE(Level().lvlUp->Interactable());
    Level().IncreaseExpLvl(300);  // more than the 400 the first level needs
    RunSeconds(2);
    EXPECT_EQ(Level().barExp->FillAmount(), 1.0f);
    EXPECT_TRUE(Level().lvlUp->Interactable());
    // The frames that run on with a full bar must not play the cue again.
    EXPECT_EQ(audio.CountOf("BarFull"), 1);
    EXPECT_EQ(Level().currentExp, 500) << "the surplus waits for the level-up";
}

TEST_F(LvlTest, TheLevelUpButtonRaisesTheLevelAndOffersTheBonus) {
    Level().IncreaseExpLvl(400);
    // The button takes a tap only once the bar has filled on screen.
    RunSeconds(2);
    Tap("LevelUp");
    EXPECT_EQ(Level().currentLvl, 2);
    EXPECT_EQ(Level().currentExp, 0);
    EXPECT_EQ(Level().barExp->FillAmount(), 0);
    EXPECT_EQ(Level().textLvl->text, "LEVEL 2");
    EXPECT_FALSE(Level().lvlUp->Interactable());
    EXPECT_TRUE(Find("PanelBonusLvlUp").ActiveSelf());
    EXPECT_EQ(Bonus().freeCoins, 5000);
    EXPECT_EQ(Bonus().adsCoins, 10000);
    EXPECT_EQ(Bonus().freeButton->text, "5.0K");
    EXPECT_EQ(Bonus().adsButton->text, "10K");
    EXPECT_EQ(Bonus().upLvl->text, "LEVEL 2!");
    EXPECT_EQ(audio.CountOf("OnLevelUp"), 1);
}

TEST_F(LvlTest, LevelGatesOpenEveryFewLevels) {
    const int gate = UpdateData::UD->openFloorEachAmountLvl;
    EXPECT_TRUE(LockShown(1));
    // LvlUp adds one, so the level lands exactly on the gate.
    Level().currentLvl = gate - 1;
    Level().LvlUp();
    EXPECT_FALSE(LockShown(1));
    EXPECT_TRUE(LockShown(2));
    Level().currentLvl = 3 * gate - 1;
    Level().LvlUp();
    EXPECT_FALSE(LockShown(3));
    EXPECT_TRUE(LockShown(4));
}

TEST_F(LvlTest, AJumpToTheTopShowsMaxLevelAndPaysTheLastBonus) {
    Level().currentLvl = 995;
    // 995 + 10 would be 1005; the level stops at 1000.
    Find("LevelUp").GetComponent<UIGetLvl>()->GetLvl(10);
    EXPECT_EQ(Level().currentLvl, 1000);
    EXPECT_EQ(Level().textLvl->text, "MAXLEVEL 1000");
    // Index i holds the bonus for reaching level i + 2, so 998 belongs to level 1000.
    EXPECT_EQ(Bonus().freeCoins, Level().bonusCoins[998]);
    Level().IncreaseExpLvl(1e9);
    EXPECT_EQ(Level().currentExp, 0) << "the last level takes no experience";
}

TEST_F(LvlTest, LoadingRestoresTheBarAndAtTheTopLeavesTheButtonDark) {
    // Level 3 needs 2700, so 1350 fills half the bar.
    Level().LoadDataLvl(3, 1350);
    EXPECT_EQ(Level().textLvl->text, "LEVEL 3");
    EXPECT_FLOAT_EQ(Level().barExp->FillAmount(), 0.5f);
    Level().LoadDataLvl(1000, 5);
    EXPECT_EQ(Level().textLvl->text, "MAXLEVEL 1000");
    EXPECT_EQ(Level().barExp->FillAmount(), 1.0f);
    EXPECT_FALSE(Level().lvlUp->Interactable());
}

TEST(UpgradeBoostsTest, ShowsPointsAsAFractionOfTheirTier) {
    Scene scene({});
    UpgradeBoosts gauge;
    Text label;
    Image bar;
    gauge.textLvlUpdateBoost = &label;
    gauge.barExp = &bar;
    // Reaching a tier moves the gauge on to the next: 15 points show as 15 of 30. At 45 there is
    // no further tier, so the bar is full and the label is the bare number.
    const struct {
        int points;
        const char* text;
        float fill;
    } cases[] = {{0, "LVL 15", 0}, {10, "LVL 15", 10 / 15.0f}, {15, "LVL 30", 0.5f}, {44, "LVL 45", 44 / 45.0f}, {45, "45", 1}};
    for (const auto& c : cases) {
        gauge.SetExpBoost(c.points);
        EXPECT_EQ(label.text, c.text) << c.points;
        EXPECT_FLOAT_EQ(bar.FillAmount(), c.fill) << c.points;
    }
}

}  // namespace
