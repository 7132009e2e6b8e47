#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "../bench/FullBuilding.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/TapArea.h"
#include "engine/Text.h"
#include "floor/CallUpdate.h"
#include "frontend/ArtPalette.h"
#include "frontend/OffscreenGameFixture.h"
#include "frontend/Painter.h"
#include "frontend/WindowedGame.h"

namespace {

bool Near(int value, float channel, int tolerance) {
    return std::abs(value - static_cast<int>(channel * 255)) <= tolerance;
}

// The closed boxes' cardboard, from its lit top to its shaded side.
bool Cardboard(int r, int g, int b) {
    for (const Color c : {ArtPalette::cardboard, ArtPalette::cardboardDark, ArtPalette::cardboardLight}) {
        if (Near(r, c.r, 28) && Near(g, c.g, 28) && Near(b, c.b, 28)) {
            return true;
        }
    }
    return false;
}

bool Cream(int r, int g, int b) {
    return r > 225 && g > 215 && b > 175;
}

class SceneDrawing : public OffscreenGameFixture {
protected:
    // Sends input as SDL delivers it and lets the window run a few frames, in real time.
    void RunWindow(const std::vector<SDL_Event>& events, std::int64_t frames = 3, bool escapeQuits = true) {
        for (SDL_Event event : events) {
            SDL_PushEvent(&event);
        }
        WindowedGame game(*window, GetScene());
        game.SetEscapeQuits(escapeQuits);
        game.Run({frames, std::nullopt});
    }
    SDL_Event Mouse(Uint32 type, SDL_Point at) const {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(window->Window());
            event.motion.x = at.x;
            event.motion.y = at.y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.windowID = SDL_GetWindowID(window->Window());
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = at.x;
            event.button.y = at.y;
        }
        return event;
    }
    static SDL_Event Key(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        return event;
    }
    SDL_Point CentreOf(const SceneObject& object) {
        Draw();
        const SDL_Rect r = PixelRect(object);
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    std::vector<SDL_Event> Click(SDL_Point at) const {
        return {Mouse(SDL_MOUSEBUTTONDOWN, at), Mouse(SDL_MOUSEBUTTONUP, at)};
    }
};

TEST_F(SceneDrawing, ShowsTheTopBarsCoinsAndBoxesRidingTheConveyor) {
    StartGameWithFirstFloor();
    const GameWindow::Frame start = Draw();
    ASSERT_EQ(start.width, width);
    ASSERT_EQ(start.height, height);

    // Not blank: a picture of many colours, none of them covering most of it.
    std::unordered_map<std::uint32_t, int> colours;
    for (std::size_t i = 0; i + 2 < start.rgb.size(); i += 3) {
        ++colours[(start.rgb[i] << 16) | (start.rgb[i + 1] << 8) | start.rgb[i + 2]];
    }
    int commonest = 0;
    for (const auto& [colour, count] : colours) {
        commonest = std::max(commonest, count);
    }
    EXPECT_GT(colours.size(), 2000u);
    EXPECT_LT(commonest, width * height / 4);

    // The coin total is written on the top bar: its light digits go when the text does.
    Text& coins = *Find("Coins").GetComponent<Text>();
    const SDL_Rect coinArea = PixelRect(coins.Object());
    const int digits = CountPixels(start, coinArea, Cream);
    const std::string shown = coins.text;
    coins.text.clear();
    const int bare = CountPixels(Draw(), coinArea, Cream);
    coins.text = shown;
    EXPECT_GT(digits, 40) << "coin text \"" << shown << "\"";
    EXPECT_LT(bare, digits / 5);

    // Boxes made in the first seconds ride the first floor's conveyor as closed cardboard boxes.
    const SceneObject& conveyor = *Find("Floor0").FindChild("Conveyor");
    SDL_Rect band = PixelRect(conveyor);
    band.y -= 36;
    band.h = 36;
    const int cardboardBefore = CountPixels(start, band, Cardboard);
    RunSeconds(4.5);
    const GameWindow::Frame later = Draw();
    const int cardboardAfter = CountPixels(later, band, Cardboard);
    EXPECT_GT(cardboardAfter - cardboardBefore, 600) << "before " << cardboardBefore << ", after " << cardboardAfter;

    std::string error;
    EXPECT_TRUE(window->SavePng(ArtifactPath("building.png"), error)) << error;
}

TEST_F(SceneDrawing, LeavingOutWhatIsHiddenChangesNoPixel) {
    StartGameWithFirstFloor();
    for (const double seconds : {0.0, 3.0, 6.0}) {
        RunSeconds(seconds);
        renderer->SetLeaveOutHidden(true);
        const GameWindow::Frame quick = Draw();
        renderer->SetLeaveOutHidden(false);
        const GameWindow::Frame whole = Draw();
        ASSERT_EQ(quick.rgb.size(), whole.rgb.size());
        EXPECT_TRUE(quick.rgb == whole.rgb) << "after " << seconds << " s";
    }
    // With a panel over everything as well.
    RunWindow(Click(CentreOf(Find("FLOOR0"))));
    renderer->SetLeaveOutHidden(true);
    const GameWindow::Frame quick = Draw();
    renderer->SetLeaveOutHidden(false);
    EXPECT_TRUE(quick.rgb == Draw().rgb) << "with the upgrade panel open";
}

// Drawing again only where the picture changed gives the picture drawing it whole would: boxes riding,
// belts turning and texts counting on several floors, the building scrolled, a panel opened over all
// of it and closed again. Each frame is drawn both ways on the same scene.
TEST_F(SceneDrawing, RedrawingOnlyWhatChangedChangesNoPixel) {
    StartGameWithFirstFloor();
    std::int64_t fewestRedrawn = std::int64_t{width} * height;
    const auto drawnBothWays = [&](const std::string& moment) {
        renderer->SetKeepsPicture(true);
        const GameWindow::Frame quick = Draw();
        fewestRedrawn = std::min(fewestRedrawn, renderer->RedrawnPixels());
        renderer->SetKeepsPicture(false);
        const GameWindow::Frame whole = Draw();
        ASSERT_EQ(quick.rgb.size(), whole.rgb.size());
        EXPECT_TRUE(quick.rgb == whole.rgb) << moment;
    };
    const auto run = [&](int frames, const std::string& moment) {
        for (int step = 0; step < frames; ++step) {
            RunFrames(step % 3 + 1);
            drawnBothWays(moment + ", frame " + std::to_string(step));
        }
    };
    Draw();
    run(20, "one floor");
    RunWindow(Click(CentreOf(Find("FLOOR0"))));
    ASSERT_TRUE(Find("PanelUpdateFloor").ActiveInHierarchy());
    run(20, "with the upgrade panel open");
    RunWindow({Key(SDLK_ESCAPE)}, 30);
    ASSERT_FALSE(Find("PanelUpdateFloor").ActiveInHierarchy());
    drawnBothWays("with the panel closed");

    OpenNextFloor();
    OpenNextFloor();
    run(30, "three floors");
    ScrollView& scroll = *Find("BuildingView").GetComponent<ScrollView>();
    for (const float position : {0.3f, 0.31f, 1.0f, 0.0f}) {
        scroll.SetVerticalNormalizedPosition(position);
        RunFrames(1);
        drawnBothWays("scrolled to " + std::to_string(position));
    }
    EXPECT_LT(fewestRedrawn, std::int64_t{width} * height / 2) << "some frames were drawn again only in part";
}

// Shades are kept as strips of their rows and laid down band by band: the upgrade panel's backdrop
// over the whole screen and a locked floor's shade give the pixels of their whole pictures, while the
// panel grows in and once it stands, for a fraction of the memory.
TEST_F(SceneDrawing, ShadesKeptAsStripsChangeNoPixel) {
    StartGameWithFirstFloor();
    const auto drawnBothWays = [&](const std::string& moment) {
        renderer->SetKeepsShadeStrips(true);
        const GameWindow::Frame strips = Draw();
        renderer->SetKeepsShadeStrips(false);
        EXPECT_TRUE(strips.rgb == Draw().rgb) << moment;
    };
    RunWindow(Click(CentreOf(Find("FLOOR0"))), 1);
    ASSERT_TRUE(Find("PanelUpdateFloor").ActiveInHierarchy());
    for (int step = 0; step < 20; ++step) {
        drawnBothWays("panel opening, frame " + std::to_string(step));
        RunFrames(1);
    }
    // The pictures of the screen with the panel open, made afresh each way: the backdrop's strip
    // saves nearly all of its rows.
    const auto picturePixels = [&](bool strips) {
        renderer = std::make_unique<SceneRenderer>(window->Renderer());
        renderer->SetKeepsShadeStrips(strips);
        Draw();
        return renderer->PicturePixels();
    };
    EXPECT_GT(picturePixels(false) - picturePixels(true), std::int64_t{width} * (height - 100));
}

// A first frame's pictures are noted by a first walk and made side by side on several cores: the
// frame is the one a renderer draws that makes each picture as it comes to it.
TEST_F(SceneDrawing, AFirstFramesPicturesMadeSideBySideAreThoseMadeOneByOne) {
    StartGameWithFirstFloor();
    RunWindow(Click(CentreOf(Find("FLOOR0"))));
    ASSERT_TRUE(Find("PanelUpdateFloor").ActiveInHierarchy());
    renderer = std::make_unique<SceneRenderer>(window->Renderer());
    const GameWindow::Frame sideBySide = Draw();
    renderer = std::make_unique<SceneRenderer>(window->Renderer());
    // Drawn once at a tenth of the size, its pictures are not those of the frame: each is made when
    // the frame comes to it.
    renderer->Draw(GetScene(), SceneRenderer::ViewOf(GetScene(), {width / 10.0f, height / 10.0f}));
    EXPECT_TRUE(Draw().rgb == sideBySide.rgb);
}

// The whole building at full load, drawn every frame both ways: with everything left out that is
// hidden, off screen, unchanged or scaled beforehand and the pictures blended by our own blender,
// and whole, by SDL alone. The lift holds boxes over boxes, the machines
// pulse at full speed (scaled copies), the truck's wheels and the manager's arm turn; the building is
// scrolled, and a panel opens over all of it.
TEST_F(SceneDrawing, TheFullBuildingDrawnQuicklyHasEveryPixelOfItDrawnWhole) {
    FullBuilding building;
    Scene& scene = building.session.GetScene();
    ASSERT_GT(building.BoxesAlive(), 100u);
    std::int64_t fewestRedrawn = std::int64_t{width} * height;
    const auto drawn = [&](bool quick) {
        renderer->SetLeaveOutHidden(quick);
        renderer->SetKeepsPicture(quick);
        renderer->SetKeepsScaledCopies(quick);
        renderer->SetBlendsCoverCopies(quick);
        renderer->Draw(scene, SceneRenderer::ViewOf(scene, window->OutputPixels()));
        renderer->EndFrame();
        return window->ReadFrame();
    };
    const auto run = [&](int frames, const std::string& moment) {
        for (int step = 0; step < frames; ++step) {
            for (int i = step % 3; i >= 0; --i) {
                building.Step();
            }
            const GameWindow::Frame quick = drawn(true);
            fewestRedrawn = std::min(fewestRedrawn, renderer->RedrawnPixels());
            const GameWindow::Frame whole = drawn(false);
            ASSERT_EQ(quick.rgb.size(), whole.rgb.size());
            ASSERT_TRUE(quick.rgb == whole.rgb) << moment << ", frame " << step;
        }
    };
    drawn(true);
    run(40, "at the bay");
    // Up the whole building, by steps that leave the floors' edges anywhere at the view's edges:
    // the floors wholly out of view are passed over, those that reach into it are drawn.
    ScrollView& scroll = *scene.FindObject("BuildingView")->GetComponent<ScrollView>();
    // Halfway the lift is tapped: its boxes are drawn out upwards as they rush down.
    for (float position = 0; position < 1; position += 0.0173f) {
        if (std::abs(position - 0.5f) < 0.01f) {
            scene.FindObject("LiftShaft")->GetComponent<TapArea>()->OnPointerDown();
        }
        scroll.SetVerticalNormalizedPosition(position);
        run(1, "scrolled to " + std::to_string(position));
    }
    for (const float position : {0.5f, 1.0f}) {
        scroll.SetVerticalNormalizedPosition(position);
        run(10, "scrolled to " + std::to_string(position));
    }
    scroll.SetVerticalNormalizedPosition(0);
    scene.FindObject("FLOOR0")->GetComponent<CallUpdate>()->OnPointerDown();
    run(20, "with the upgrade panel open");
    EXPECT_LT(fewestRedrawn, std::int64_t{width} * height / 2) << "some frames were drawn again only in part";
}

// The building is drawn in its view alone: with the strips' bands taken away, the rows they cover
// look the same with the building as without it, wherever it is scrolled; the view's rows do not.
TEST_F(SceneDrawing, TheBuildingIsDrawnOnlyBetweenTheStrips) {
    StartGameWithFirstFloor();
    Find("BoosterStrip").SetActive(false);
    Find("BannerStrip").SetActive(false);
    SceneObject& building = Find("BuildingView");
    Draw();
    const SDL_Rect area = PixelRect(building);
    const auto rowsDiffer = [](const GameWindow::Frame& a, const GameWindow::Frame& b, int from, int to) {
        const auto row = [](int y) { return static_cast<std::ptrdiff_t>(y) * width * 3; };
        return !std::equal(a.rgb.begin() + row(from), a.rgb.begin() + row(to), b.rgb.begin() + row(from));
    };
    for (const float position : {0.0f, 0.5f, 1.0f}) {
        building.GetComponent<ScrollView>()->SetVerticalNormalizedPosition(position);
        building.SetActive(true);
        const GameWindow::Frame with = Draw();
        building.SetActive(false);
        const GameWindow::Frame without = Draw();
        EXPECT_FALSE(rowsDiffer(with, without, 0, area.y)) << "above the view, scrolled to " << position;
        EXPECT_FALSE(rowsDiffer(with, without, area.y + area.h, height)) << "below the view, scrolled to " << position;
        EXPECT_TRUE(rowsDiffer(with, without, area.y, area.y + area.h)) << position;

        building.SetActive(true);
        renderer->SetLeaveOutHidden(false);
        const GameWindow::Frame whole = Draw();
        renderer->SetLeaveOutHidden(true);
        EXPECT_TRUE(whole.rgb == Draw().rgb) << "leaving out what is hidden, scrolled to " << position;
    }
}

// The truck's income rises over the bay's people, not behind them, and its gold is ringed in dark:
// on the light window behind it the ring is there to read it by.
TEST_F(SceneDrawing, TheTrucksIncomeRisesOverThePeopleInADarkRing) {
    StartGameWithFirstFloor();
    SceneObject& road = Find("Road");
    ASSERT_TRUE(RunUntil([&] { return road.FindChild("IncomePopup"); }, 12));
    RunSeconds(0.5);
    SceneObject& popup = *road.FindChild("IncomePopup");
    std::vector<SceneObject*> drawOrder;
    Find("LoadingBay").CollectDescendants(drawOrder);
    const auto drawnAt = [&](const SceneObject& object) {
        return std::find(drawOrder.begin(), drawOrder.end(), &object) - drawOrder.begin();
    };
    EXPECT_GT(drawnAt(popup), drawnAt(*Find("LoadingBay").FindChild("Manager")));
    EXPECT_GT(drawnAt(popup), drawnAt(Find("Store")));

    Text& amount = *popup.FindChild("Amount")->GetComponent<Text>();
    const auto dark = [](int r, int g, int b) { return r + g + b < 200; };
    const auto golden = [](int r, int g, int b) { return r > 200 && g > 160 && b < 120; };
    const GameWindow::Frame ringed = Draw();
    const SDL_Rect area = PixelRect(amount.Object());
    const int ring = CountPixels(ringed, area, dark);
    EXPECT_GT(CountPixels(ringed, area, golden), 150) << amount.text;
    std::string error;
    EXPECT_TRUE(window->SavePng(ArtifactPath("income.png"), error)) << error;
    amount.outlineWidth = 0;
    const int bare = CountPixels(Draw(), area, dark);
    EXPECT_GT(ring, bare + 150) << "ringed " << ring << ", bare " << bare;
}

// A new floor's confetti is seen over it for a moment, then gone.
TEST_F(SceneDrawing, ConfettiBurstsOverANewFloor) {
    StartGameWithFirstFloor();
    RunFrames(12);
    const auto confetti = [](int r, int g, int b) {
        const auto near = [&](std::uint32_t rgb) {
            const Color c = Hex(rgb);
            return Near(r, c.r, 14) && Near(g, c.g, 14) && Near(b, c.b, 14);
        };
        return near(0xFF5C7A) || near(0x4CC9F0) || near(0xC58BFF);
    };
    const GameWindow::Frame burst = Draw();
    const SDL_Rect floor = PixelRect(Find("Floor0"));
    const int bursting = CountPixels(burst, floor, confetti);
    std::string error;
    EXPECT_TRUE(window->SavePng(ArtifactPath("new-floor.png"), error)) << error;
    RunSeconds(2);
    const int after = CountPixels(Draw(), floor, confetti);
    EXPECT_GT(bursting, after + 300) << "bursting " << bursting << ", after " << after;
}

TEST_F(SceneDrawing, AClickOnAFloorsMachineFillsItsEnergyBarOnScreen) {
    StartGameWithFirstFloor();
    SceneObject& machine = *Find("Floor0").FindChild("Machine");
    SceneObject& bar = *machine.FindChild("EnergyBar");
    const Image& fill = *bar.FindChild("Fill")->GetComponent<Image>();
    ASSERT_EQ(fill.FillAmount(), 0);
    const auto energy = [](int r, int g, int b) { return r > 200 && g > 110 && b < 90; };
    const int emptyBar = CountPixels(Draw(), PixelRect(bar), energy);

    // The first tap's energy drains at once; the next ones stay a second each.
    std::vector<SDL_Event> taps;
    for (int tap = 0; tap < 3; ++tap) {
        const auto click = Click(CentreOf(machine));
        taps.insert(taps.end(), click.begin(), click.end());
    }
    RunWindow(taps);

    EXPECT_GT(fill.FillAmount(), 0);
    EXPECT_GT(CountPixels(Draw(), PixelRect(bar), energy), emptyBar + 20);
}

TEST_F(SceneDrawing, EscapeClosesTheOpenPanelThenAsksBeforeQuitting) {
    StartGameWithFirstFloor();
    RunFrames(1);
    SceneObject& panel = Find("PanelUpdateFloor");
    RunWindow(Click(CentreOf(Find("FLOOR0"))));
    ASSERT_TRUE(panel.ActiveInHierarchy());

    RunWindow({Key(SDLK_ESCAPE)}, 12);  // the panel closes a moment after its close button is pressed
    EXPECT_FALSE(panel.ActiveInHierarchy());

    // With no panel open, one Escape only asks; a second one quits before the frames run out.
    const std::int64_t before = GetScene().Time().frameCount;
    RunWindow({Key(SDLK_ESCAPE)}, 5);
    EXPECT_EQ(GetScene().Time().frameCount - before, 5);
    RunWindow({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE)}, 600);
    EXPECT_LT(GetScene().Time().frameCount - before, 60);
}

// The page's game has no quit on Escape: there it closes the open panel, and with none open does nothing.
TEST_F(SceneDrawing, WhereEscapeDoesNotQuitItOnlyClosesTheOpenPanel) {
    StartGameWithFirstFloor();
    RunFrames(1);
    SceneObject& panel = Find("PanelUpdateFloor");
    RunWindow(Click(CentreOf(Find("FLOOR0"))), 3, false);
    ASSERT_TRUE(panel.ActiveInHierarchy());

    RunWindow({Key(SDLK_ESCAPE)}, 12, false);
    EXPECT_FALSE(panel.ActiveInHierarchy());

    const std::int64_t before = GetScene().Time().frameCount;
    RunWindow({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE), Key(SDLK_AC_BACK), Key(SDLK_ESCAPE)}, 60, false);
    EXPECT_EQ(GetScene().Time().frameCount - before, 60);
}

TEST_F(SceneDrawing, AFileDroppedOntoTheWindowIsHandedOn) {
    StartGameWithFirstFloor();
    std::vector<std::filesystem::path> dropped;
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    drop.drop.file = SDL_strdup("/home/player/Downloads/cratewick-20260601-120000.cratewick");
    drop.drop.windowID = SDL_GetWindowID(window->Window());
    SDL_PushEvent(&drop);
    WindowedGame game(*window, GetScene());
    game.OnFileDropped([&dropped](const std::filesystem::path& file) { dropped.push_back(file); });
    game.Run({3, std::nullopt});
    EXPECT_EQ(dropped, std::vector<std::filesystem::path>{"/home/player/Downloads/cratewick-20260601-120000.cratewick"});
}

TEST_F(SceneDrawing, AGameThatAsksToStartAgainLeavesTheWindowWithoutQuitting) {
    StartGameWithFirstFloor();
    const int flushes = preferences.FlushCount();
    const std::int64_t before = GetScene().Time().frameCount;
    GetScene().App().restartRequested = true;
    WindowedGame(*window, GetScene()).Run({600, std::nullopt});
    EXPECT_EQ(GetScene().Time().frameCount, before) << "no frame runs once the game asked";
    EXPECT_EQ(preferences.FlushCount(), flushes) << "the quit, with its save, is left to whoever starts it again";
}

}  // namespace
