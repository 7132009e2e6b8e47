/*
 * Follows a reward from the opened panel through the coin's flight to the paid balance and the
 * closed panel. The first fixture lays a panel of its own over the running game and fixes the
 * balance at 1000, so fades, payment and counting can be checked frame by frame. The second starts
 * from a saved game and uses the game's own panel to check what the player can do while a coin is
 * in the air. Both work through the game's static instances, so a game must be started before a
 * panel or a balance is touched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "floor/WorkerMachineryBehavior.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "persistence/SaveManager.h"
#include "persistence/SavedGameFixture.h"
#include "scene/GameFixture.h"
#include "ui/MoveToCoinsTopPanel.h"
#include "ui/UIGetBonusCoins.h"

namespace {

// The real game with a reward panel of the test's own over it: a dimmed backdrop holding a title,
// the amount, the coin that carries the panel's component, and the collect button.
class RewardPanelTest : public GameFixture {
protected:
    void SetUp() override {
        // The game comes first because the panel is hung on GameManager's canvas and the lines
        // below use the static instances.
        StartGameWithFirstFloor();
        // Trucks pay nothing meanwhile: floor 0 makes no boxes.
        SaveManager::SM->workersMachinery[0]->GetComponent<WorkerMachineryBehavior>()->SetEnabled(false);
        BuildRewardPanel();
        // ChangeCoins takes a difference, so this brings the balance to 1000 whatever the start
        // left in it. The sums in the tests rest on that.
        Income::I->ChangeCoins(1000 - GameManager::GM->coins);
        RunFrames(1);
    }

    void BuildRewardPanel() {
        SceneObject& canvas = *GameManager::GM->canvas;
        panel = &canvas.AddChild("TestRewardPanel");
        SceneObject& backdropObject = panel->AddChild("Backdrop");
        backdropObject.size = {480, 800};
        backdrop = &backdropObject.AddComponent<Image>();
        backdrop->color = {0, 0, 0, 0.713f};
        title = &AddLabel(backdropObject, "Title", "REWARD");
        amount = &AddLabel(backdropObject, "Amount", "");
        // One template builds both the coin shown in the panel and the copies that fly, so the two
        // look alike and share the name RewardCoin.
        const ObjectTemplate coinTemplate("RewardCoin", [](SceneObject& coin) {
            coin.size = {60, 60};
            coin.AddComponent<Image>();
        });
        SceneObject& coin = backdropObject.AddChild("RewardCoin");
        coinTemplate.BuildInto(coin);
        coinPicture = coin.GetComponent<Image>();
        reward = &coin.AddComponent<MoveToCoinsTopPanel>();
        collectObject = &backdropObject.AddChild("Collect");
        collectObject->localPosition = {0, -200, 0};
        collectObject->size = {200, 80};
        collectPicture = &collectObject->AddComponent<Image>();
        collect = &collectObject->AddComponent<Button>();
        collect->targetGraphic = collectPicture;
        collect->onClick.push_back([this] { reward->CallAnimationClose(); });

        // The flight's ends and the counter's icon hang on the canvas, not on the panel, so hiding
        // or fading the panel leaves them alone.
        SceneObject& start = canvas.AddChild("TestRewardFlyStart");
        SceneObject& end = canvas.AddChild("TestRewardFlyEnd");
        end.localPosition = {-200, 360, 0};
        coinIcon = &canvas.AddChild("TestCoinIcon");
        coinIcon->localPosition = end.localPosition;

        reward->pointFly = &end;
        reward->startFlyPoint = &start;
        reward->imageCoinIncrease = coinIcon;
        reward->panelReward = backdrop;
        reward->buttonClosePanelReward = collect;
        reward->bottomText = amount;
        reward->parentForFly = &canvas;
        reward->coinTemplate = coinTemplate;
        // The panel starts hidden, so a test sees it active through OpenRewardPanel alone.
        panel->SetActive(false);
    }
    static Text& AddLabel(SceneObject& parent, std::string name, std::string text) {
        SceneObject& object = parent.AddChild(std::move(name));
        object.size = {300, 40};
        auto& label = object.AddComponent<Text>();
        label.text = std::move(text);
        return label;
    }
    static double Coins() { return GameManager::GM->coins; }
    static const std::string& CoinLabel() { return Income::I->textCoins->text; }
    // The backdrop is left out because its full alpha is 0.713, while these four go from 1 to 0
    // and back to 1.
    std::vector<float> ElementAlphas() const {
        return {title->color.a, amount->color.a, coinPicture->color.a, collectPicture->color.a};
    }
    // Looks at the canvas's direct children alone, so the panel's own RewardCoin, which sits under
    // the backdrop, is not counted. A copy already marked destroyed may still be listed and is
    // skipped.
    int FlyingCoins() const {
        int count = 0;
        for (const auto& child : GameManager::GM->canvas->Children()) {
            count += child->Name() == "RewardCoin" && !child->IsDestroyed();
        }
        return count;
    }

    // These point at objects that belong to the scene. They are null until BuildRewardPanel has
    // run.
    SceneObject* panel = nullptr;
    Image* backdrop = nullptr;
    Text* title = nullptr;
    Text* amount = nullptr;
    Image* coinPicture = nullptr;
    MoveToCoinsTopPanel* reward = nullptr;
    SceneObject* collectObject = nullptr;
    Image* collectPicture = nullptr;
    Button* collect = nullptr;
    SceneObject* coinIcon = nullptr;
};

TEST_F(RewardPanelTest, CollectingPaysWhenTheCoinLandsAndTheCounterCountsUpThenThePanelCloses) {
    reward->OpenRewardPanel(500);
    ASSERT_TRUE(panel->ActiveInHierarchy());
    EXPECT_EQ(amount->text, "500");

    pointer->TapObject(*collectObject);
    EXPECT_FALSE(collect->Interactable());
    EXPECT_EQ(FlyingCoins(), 1);

    // Thirty frames are half of the one-second fade, so each alpha must lie strictly between its
    // ends.
    RunFrames(30);
    EXPECT_GT(backdrop->color.a, 0);
    EXPECT_LT(backdrop->color.a, 0.713f);
    for (float alpha : ElementAlphas()) {
        EXPECT_GT(alpha, 0);
        EXPECT_LT(alpha, 1);
    }
    RunFrames(30);
    EXPECT_EQ(backdrop->color.a, 0) << "everything is transparent after a second";
    EXPECT_EQ(ElementAlphas(), std::vector<float>(4, 0));

    // The coin grows (0.1 s), flies (1 s), shrinks (0.1 s) and bounces the counter's icon (0.25 s).
    RunFrames(26);
    EXPECT_EQ(Coins(), 1000);
    // The stages add up to 1.45 s, which is 87 frames. With 60 run for the fade and 26 since, this
    // is the 87th: the balance changes here and not a frame earlier.
    RunFrames(1);
    EXPECT_EQ(Coins(), 1500) << "paid when the coin has landed";
    EXPECT_EQ(coinIcon->localScale, (Vec3{1, 1, 1})) << "the icon has settled";

    std::vector<std::string> counted;
    // The loop ends when the panel closes; 70 is a limit for a count that should take about 60
    // frames.
    for (int step = 0; step < 70 && panel->ActiveSelf(); ++step) {
        RunFrames(1);
        EXPECT_EQ(Coins(), 1500) << "the balance is right while the label counts";
        counted.push_back(CoinLabel());
    }
    ASSERT_GE(counted.size(), 60u);
    EXPECT_LE(counted.size(), 62u);
    EXPECT_EQ(counted.front(), NumberSystem::Output(1000 + 500.0 / 60));
    // Entry 29 follows 30 of the 60 steps, half of the 500: 1000 + 250.
    EXPECT_EQ(counted[29], NumberSystem::Output(1250));
    EXPECT_EQ(counted.back(), NumberSystem::Output(1500));

    EXPECT_FALSE(panel->ActiveSelf()) << "closed once the count ends";
    // The fade left everything transparent, so closing has to restore the colours and the button
    // or the next reward would open invisible.
    EXPECT_EQ(backdrop->color, (Color{0, 0, 0, 0.713f}));
    EXPECT_EQ(ElementAlphas(), std::vector<float>(4, 1));
    EXPECT_TRUE(collect->Interactable());
    EXPECT_EQ(FlyingCoins(), 0);
}

TEST_F(RewardPanelTest, OpeningAgainWhileShownChangesTheAmountThatIsPaid) {
    reward->OpenRewardPanel(500);
    // The second amount replaces the first instead of adding to it: 1000 + 800 = 1800, not 2300.
    reward->OpenRewardPanel(800);
    EXPECT_EQ(amount->text, "800");
    pointer->TapObject(*collectObject);
    pointer->TapObject(*collectObject);  // the button no longer takes presses
    // Three seconds cover the 1.45 s until payment and the count of about one second after it.
    RunSeconds(3);
    EXPECT_EQ(Coins(), 1800);
    EXPECT_EQ(CoinLabel(), NumberSystem::Output(1800));
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(RewardPanelTest, ThePanelOpensAgainAsNewAfterACollection) {
    reward->OpenRewardPanel(500);
    pointer->TapObject(*collectObject);
    RunSeconds(3);
    reward->OpenRewardPanel(200);
    RunFrames(1);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_EQ(ElementAlphas(), std::vector<float>(4, 1));
    pointer->TapObject(*collectObject);
    RunSeconds(3);
    // The start's 1000 plus both rewards, 500 and 200. A first reward paid again would show here.
    EXPECT_EQ(Coins(), 1700);
}

}  // namespace

namespace {

// The game's own reward panel, reached as a returning player reaches it: the welcome back's free
// amount (18000), collected with a tap. The experience bar is full meanwhile: the level-up arrow
// can be pressed.
class RewardCollectedInTheGame : public SavedGameFixture {
protected:
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
    // call still run.
    void CollectTheWelcomeBack() {
        StartReturningPlayer();
        Lvl::LV->IncreaseExpLvl(1e6);
        ASSERT_TRUE(RunUntil([] { return Lvl::LV->lvlUp->Interactable(); }, 5));
        TapIn("PanelOfflineEarnings", "FreeButton");
        ASSERT_TRUE(Find("PanelReward").ActiveSelf());
        TapIn("PanelReward", "CollectButton");
        // At 0.3 s the coin has finished growing and is in flight, well before the payment, which
        // is the state both tests need.
        RunSeconds(0.3);  // the coin is on its way
        ASSERT_TRUE(Find("PanelReward").ActiveSelf());
    }
};

// While the coin flies to the counter, the screen answers the first tap.
TEST_F(RewardCollectedInTheGame, TheFlyingCoinBlocksNoTap) {
    struct Case {
        const char* what;
        const char* tapped;
        const char* opens;
    };
    const Case cases[] = {
        {"the gear", "SettingsButton", "PanelSettings"},
        {"a floor's upgrade button", "FLOOR0", "PanelUpdateFloor"},
        {"the level-up arrow", "LevelUp", "PanelBonusLvlUp"},
    };
    for (const Case& c : cases) {
        // Each case starts the game anew, since the tap of the case before it has opened a panel
        // and its flight has moved on.
        CollectTheWelcomeBack();
        Tap(c.tapped);
        EXPECT_TRUE(Find(c.opens).ActiveInHierarchy()) << c.what << " at the first tap";
    }
}

// A reward that comes while another is being collected waits for it: both are paid, each once.
TEST_F(RewardCollectedInTheGame, ARewardTakenDuringAFlightOpensOnceTheFirstIsPaid) {
    CollectTheWelcomeBack();
    Tap("LevelUp");
    ASSERT_TRUE(Find("PanelBonusLvlUp").ActiveSelf());
    // The offered bonus is read before the tap that takes it, to compare with the amount shown and
    // paid later.
    const double bonus = Find("PanelBonusLvlUp").GetComponent<UIGetBonusCoins>()->freeCoins;
    // Taken after the arrow is pressed but before the flying coin pays, so the sums below hold
    // just the two rewards.
    const double afterLevelUp = GameManager::GM->coins;
    TapIn("PanelBonusLvlUp", "FreeButton");
    RunSeconds(3);
    EXPECT_EQ(GameManager::GM->coins, afterLevelUp + 18000) << "the welcome back is paid";
    ASSERT_TRUE(Find("PanelReward").ActiveSelf()) << "the level-up bonus shows once the first is paid";
    EXPECT_EQ(FindIn("PanelReward", "Amount").GetComponent<Text>()->text, NumberSystem::Output(bonus));
    EXPECT_TRUE(FindIn("PanelReward", "CollectButton").GetComponent<Button>()->Interactable());
    // The second reward needs its own tap: it waited for the first flight and then opened as a
    // fresh panel, with its button ready to press.
    TapIn("PanelReward", "CollectButton");
    RunSeconds(3);
    EXPECT_EQ(GameManager::GM->coins, afterLevelUp + 18000 + bonus);
    EXPECT_FALSE(Find("PanelReward").ActiveSelf());
}

}  // namespace
