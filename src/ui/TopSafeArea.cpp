/*
 * Finds how much of the top band reaches into the canvas and lowers the area by that much.
 */
#include "ui/TopSafeArea.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/DeviceScreen.h"

void TopSafeArea::Apply(Vec2 canvas) {
    const DeviceScreen& screen = GetScene().GetScreen();
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    // The canvas is shown as large as the screen allows, centred, at this many pixels a unit.
    const float pixelsPerUnit = std::min(width / canvas.x, height / canvas.y);
    float bandUnits = 0;
    if (pixelsPerUnit > 0) {
        const PixelRect safe = screen.SafeArea();
        const float bandPixels = height - safe.height - safe.y;
        const float bandAboveCanvas = (height - canvas.y * pixelsPerUnit) / 2;
        // A 1000x2400 screen shows a 500x1040 canvas at 2 pixels a unit with 160 pixels free
        // above; a 200 pixel band then reaches 40 pixels in, which is 20 units.
        bandUnits = std::max(0.0f, bandPixels - bandAboveCanvas) / pixelsPerUnit;
    }
    Vec3& position = _TransformArea->localPosition;
    position = {position.x, position.y - bandUnits, 0};
}
