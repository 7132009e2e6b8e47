/*
 * Smooths the frame time on every frame and draws it as a label sized from the canvas.
 */
#include "ui/FPSDisplay.h"

#include <cstdio>

#include "engine/Gui.h"
#include "engine/SceneObject.h"
#include "game/GameManager.h"

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the newest frame time: from 0.020 s, a 0.030 s frame gives 0.021
    // s.
    smoothedDeltaTime += (static_cast<float>(Time().unscaledDeltaTime) - smoothedDeltaTime) * 0.1f;
}

std::string FPSDisplay::FrameTimeText(float seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", static_cast<double>(seconds) * 1000.0,
                  1.0 / static_cast<double>(seconds));
    return text;
}

void FPSDisplay::OnGui(Gui& gui) {
    // Laid out on the game's screen, the canvas, in its units.
    const Vec2 screen = GameManager::GM->canvas->size;
    const int width = static_cast<int>(screen.x);
    const int height = static_cast<int>(screen.y);
    // Integer arithmetic drops fractions: a canvas 1040 high gives a label height of 20.
    gui.AddLabel({{0, 150},
                  {static_cast<float>(width), static_cast<float>(height * 2 / 100)},
                  FrameTimeText(smoothedDeltaTime),
                  height * 2 / 50,
                  {1, 0, 0, 1},
                  TextAlignment::Right});
}
