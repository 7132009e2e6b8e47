#include "ui/TopSafeArea.h"

#include <cmath>

#include "game/GameManager.h"
#include "platform/DeviceScreen.h"
#include "platform/Scene.h"

void TopSafeArea::OnShown() {
    const DeviceScreen& screen = GetScene().GetScreen();
    const PixelRect safe = screen.SafeArea();
    const float height = static_cast<float>(screen.Height());
    const float bandPixels = std::abs(height - safe.height - safe.y);
    // The canvas spans the screen's height, so a pixel of the screen is this much of the canvas.
    const float canvasPerPixel = height > 0 ? GameManager::GM->canvas->size.y / height : 0;
    Vec3& position = _TransformArea->localPosition;
    position = {position.x, position.y - bandPixels * canvasPerPixel, 0};
}
