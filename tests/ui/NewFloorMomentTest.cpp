#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/ClipRect.h"
#include "engine/ParticleSystem.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "scene/BuildingScreenFixture.h"
#include "ui/ButtonBounce.h"

namespace {

class NewFloorMoment : public BuildingScreenFixture {
protected:
    // Four open floors, the coins and the level for the fifth, the view at the bottom.
    void StartReadyForTheFifth() {
        StartBuilding(4);
        Lvl::LV->currentLvl = 30;
        Lvl::LV->UpdateFloorLocks();
        Income::I->ChangeCoins(1e12);
        RunFrames(1);
        audio.Clear();
    }
    ParticleSystem& Confetti() { return *Find("FloorBurst").GetComponent<ParticleSystem>(); }
    const Animator& Bounce(std::string_view parent, std::string_view button) {
        return *FindIn(parent, button).GetComponent<Animator>();
    }
};

// A floor bought and designed: the view scrolls to it, confetti bursts over it, a fanfare sounds.
TEST_F(NewFloorMoment, TheBuildingScrollsToTheNewFloorWithConfettiAndAFanfare) {
    StartReadyForTheFifth();
    View().SetVerticalNormalizedPosition(1);
    TapIn("Floor4", "BuyButton");
    View().SetVerticalNormalizedPosition(0);  // the player looks at the bay while designing
    FinishChooser();
    SceneObject& floor = Find("Floor4");
    EXPECT_EQ(audio.CountOf("OnFloorUnlocked"), 1);
    EXPECT_TRUE(Confetti().IsPlaying());
    EXPECT_NEAR(Find("FloorBurst").WorldPosition().y, floor.WorldPosition().y, World(1));
    RunSeconds(1);
    EXPECT_EQ(ClipRect::VisibleBounds(floor), floor.WorldBounds()) << "the new floor is in full view";
    const WorldRect view = Find("BuildingView").WorldBounds();
    EXPECT_NEAR(floor.WorldPosition().y, (view.top + view.bottom) / 2, World(GameLayout::floorHeight / 2))
        << "about the view's middle";
    RunSeconds(1);
    EXPECT_FALSE(Confetti().IsPlaying());
    EXPECT_EQ(audio.CountOf("OnFloorUnlocked"), 1) << "once";
}

TEST_F(NewFloorMoment, FloorsOpenAtTheStartAreNotCelebrated) {
    StartBuilding(4);
    RunSeconds(1);
    EXPECT_EQ(audio.CountOf("OnFloorUnlocked"), 0);
    EXPECT_FALSE(Confetti().IsPlaying());
    EXPECT_EQ(View().VerticalNormalizedPosition(), 0);
}

// The first floor opens during the tutorial, whose building does not scroll yet: it has its moment
// in place.
TEST_F(NewFloorMoment, TheFirstFloorHasItsMomentWithoutAScroll) {
    StartGameWithFirstFloor();
    EXPECT_EQ(audio.CountOf("OnFloorUnlocked"), 1);
    EXPECT_TRUE(Confetti().IsPlaying());
    EXPECT_EQ(View().VerticalNormalizedPosition(), 0);
}

// The purchase buttons bounce when pressed, and rest again; one that cannot be pressed stays still.
TEST_F(NewFloorMoment, PurchaseButtonsBounceWhenPressed) {
    StartBuilding(4);
    View().SetVerticalNormalizedPosition(1);
    ASSERT_FALSE(FindIn("Floor4", "BuyButton").GetComponent<Button>()->Interactable()) << "its level gate is shut";
    TapIn("Floor4", "BuyButton");
    EXPECT_FALSE(Bounce("Floor4", "BuyButton").Enabled()) << "a button that cannot be pressed";
    View().SetVerticalNormalizedPosition(0);

    Tap("FLOOR0");
    const Animator& buy = Bounce("PanelUpdateFloor", "BuyButton");
    TapIn("PanelUpdateFloor", "BuyButton");
    EXPECT_TRUE(buy.Enabled());
    EXPECT_EQ(buy.CurrentState(), ButtonBounce::bounceState);
    RunSeconds(ButtonBounce::bounceSeconds + 0.05);
    EXPECT_FALSE(buy.Enabled()) << "at rest once the bounce is over";
}

}  // namespace
