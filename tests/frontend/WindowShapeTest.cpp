#include <SDL.h>
#include <gtest/gtest.h>

#include "frontend/OffscreenGameFixture.h"
#include "frontend/SdlScreen.h"
#include "frontend/WindowedGame.h"

namespace {

// The window is the game's screen: resized, it takes the canvas's rule at its next frame.
class WindowShape : public OffscreenGameFixture {
protected:
    void ResizeTo(int pixelsWide, int pixelsHigh) {
        SDL_SetWindowSize(window->Window(), pixelsWide, pixelsHigh);
        game->StepFrame(frame);
    }
    // How many pixels of the row are the letterbox's band.
    static int BandPixelsInRow(const GameWindow::Frame& picture, int y) {
        return CountPixels(picture, {0, y, picture.width, 1},
                           [](int r, int g, int b) { return r == 24 && g == 20 && b == 38; });
    }

    std::unique_ptr<SdlScreen> screen;
    std::unique_ptr<WindowedGame> game;
};

TEST_F(WindowShape, ATallerWindowShowsMoreOfTheBuildingWithNoBandsAndAWiderOneBandsAtItsSides) {
    screen = std::make_unique<SdlScreen>(*window);
    device.screen = screen.get();
    StartGameWithFirstFloor();
    game = std::make_unique<WindowedGame>(*window, GetScene());
    // The picture holds still: nothing but the window's shape changes between the pictures compared.
    GetScene().SetTimeScale(0);
    game->StepFrame(frame);
    const GameWindow::Frame asBuilt = Draw();
    const int viewAsBuilt = PixelRect(Find("BuildingView")).h;

    ResizeTo(480, 1000);
    const GameWindow::Frame tall = Draw();
    ASSERT_EQ(tall.height, 1000);
    EXPECT_EQ(Find("Canvas").size.y, 1000);
    EXPECT_EQ(BandPixelsInRow(tall, 0), 0) << "no band above";
    EXPECT_EQ(BandPixelsInRow(tall, 999), 0) << "no band below";
    EXPECT_NEAR(PixelRect(Find("BuildingView")).h, viewAsBuilt + 146, 1) << "the extra height shows more building";

    ResizeTo(640, 854);
    const GameWindow::Frame wide = Draw();
    EXPECT_EQ(Find("Canvas").size.y, 854);
    EXPECT_EQ(CountPixels(wide, {0, 0, 80, 854}, [](int r, int g, int b) { return r == 24 && g == 20 && b == 38; }),
              80 * 854)
        << "a band at the left side";

    ResizeTo(480, 854);
    EXPECT_TRUE(Draw().rgb == asBuilt.rgb) << "back at its first shape, the same picture";
}

}  // namespace
