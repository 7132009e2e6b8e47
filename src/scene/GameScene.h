#pragma once

class Scene;
struct Economy;

// The building as the player sees it, in canvas units (480 wide, portrait). The canvas is scaled
// 0.01 into world units, in which boxes and the truck move. It is built 854 high (16:9) and laid out
// here at that height; on a taller screen it grows (CanvasFit), and what is anchored follows its edges.
namespace GameLayout {
inline constexpr float canvasWidth = 480;
inline constexpr float canvasHeight = 854;
inline constexpr float worldUnitsPerCanvasUnit = 0.01f;
inline constexpr float floorHeight = 220.399f;
inline constexpr float loadingBayHeight = 250;
inline constexpr int floorCount = 20;
inline constexpr int productCount = 40;
inline constexpr int workerCount = 6;
inline constexpr int wallCount = 8;
// Strips of the screen that lie over the building: the top bar, the booster bar under it, and the
// banner at the bottom. The building shows between them, and nothing of it can be pressed under them.
// The scene gives the booster bar's strip and the banner's strip plain bands ("BoosterStrip",
// "BannerStrip") and puts nothing to press on them.
inline constexpr float topBarHeight = 80;
inline constexpr float boosterBarHeight = 76;
inline constexpr float bannerHeight = 56;
// The building's view, in canvas heights from the centre: it clips the building's drawing and the
// pointer to this band, so nothing of the building shows or is pressed under the strips.
inline constexpr float buildingViewTop = canvasHeight / 2 - topBarHeight - boosterBarHeight;
inline constexpr float buildingViewBottom = -canvasHeight / 2 + bannerHeight;
// The top bar's right end is kept free for the settings button: a square this big, centred here
// (canvas units from the centre), level with the top bar's other buttons.
inline constexpr float settingsButtonSize = 48;
inline constexpr float settingsButtonX = canvasWidth / 2 - 8 - settingsButtonSize / 2;
inline constexpr float settingsButtonY = canvasHeight / 2 - topBarHeight / 2 + 4;
// The medium-rectangle ad that panels with an ad area show, just above the banner.
inline constexpr float mrecWidth = 300;
inline constexpr float mrecHeight = 250;
}  // namespace GameLayout

// Builds every object of the game into an empty scene, with every reference and binding set, to play
// by the economy given (the defaults without one). The scene's static registries start empty, as at a
// fresh start of the application.
void BuildGameScene(Scene& scene);
void BuildGameScene(Scene& scene, const Economy& economy);
