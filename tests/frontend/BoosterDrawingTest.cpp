/*
 * Plays a booster in an offscreen game and counts pixels of telling colours inside the rectangles
 * of its pop-up and its button. Counts taken before activation serve as the baseline, because the
 * scene may already hold such colours. The frames drawn later are compared with it while the
 * effect runs, after the pop-up's time and after the effect's end.
 */
#include <gtest/gtest.h>

#include "boosters/Timer.h"
#include "engine/PointerInput.h"
#include "frontend/OffscreenGameFixture.h"
#include "monetisation/AdsManager.h"

namespace {

// The pop-up's card: its orange rim and purple inside.
bool CardColours(int r, int g, int b) {
    const bool orange = r > 220 && g > 100 && g < 200 && b < 90;
    const bool purple = r > 40 && r < 110 && g > 20 && g < 80 && b > 130;
    return orange || purple;
}

// The fireworks' sparks are drawn light and warm over the dark bar.
bool Spark(int r, int g, int b) {
    // The sum asks for more than the three floors together, which reach only 463: (255, 220, 130)
    // adds up to 605 and passes, while the deeper (255, 200, 100) at 555 does not.
    return r > 200 && g > 170 && b > 90 && (r + g + b) > 600;
}

class BoosterDrawing : public OffscreenGameFixture {
protected:
    void Activate(std::string_view booster) {
        pointer->TapObject(Find(booster));
        // The tap has to come first, because the activation goes through whichever booster is
        // selected at that moment.
        AdsManager::In->selectedBooster->OnClick_Activate();
    }
};

TEST_F(BoosterDrawing, ARunningBoosterShowsItsPopUpForAFewSecondsAndItsFireworksUntilItEnds) {
    StartGameWithFirstFloor();
    RunFrames(2);
    const GameWindow::Frame before = Draw();
    const SDL_Rect popup = PixelRect(Find("BoosterInfoPanel"));
    const SDL_Rect around = PixelRect(Find("BoosterProfitValue"));
    const int cardBefore = CountPixels(before, popup, CardColours);
    const int sparksBefore = CountPixels(before, around, Spark);

    Activate("BoosterProfitValue");
    RunSeconds(0.6);
    const GameWindow::Frame running = Draw();
    // The gain must exceed a quarter of the rectangle's area, so a few stray pixels cannot pass
    // for the card.
    EXPECT_GT(CountPixels(running, popup, CardColours), cardBefore + popup.w * popup.h / 4) << "the pop-up is in";
    EXPECT_GT(CountPixels(running, around, Spark), sparksBefore + 30) << "fireworks around the button";
    std::string error;
    EXPECT_TRUE(window->SavePng(ArtifactPath("booster-running.png"), error)) << error;

    RunSeconds(4);
    EXPECT_LT(CountPixels(Draw(), popup, CardColours), cardBefore + popup.w * popup.h / 20) << "the pop-up went";
    // By now 64.6 seconds have been run since the activation.
    RunSeconds(60);
    EXPECT_LT(CountPixels(Draw(), around, Spark), sparksBefore + 10) << "no fireworks once the effect is over";
}

}  // namespace
