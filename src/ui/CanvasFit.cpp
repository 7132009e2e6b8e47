#include "ui/CanvasFit.h"

#include <algorithm>
#include <cmath>

#include "engine/Anchor.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "floor/CarrierSpawner.h"
#include "monetisation/IPhoneXUIPos.h"
#include "platform/DeviceScreen.h"
#include "ui/TopSafeArea.h"

CanvasFit::Shape CanvasFit::ShapeFor(Vec2 builtSize, int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        return {builtSize.y, false};
    }
    // In double: a screen of the built shape gives the built height exactly.
    double height = static_cast<double>(builtSize.x) * screenHeight / screenWidth;
    // A screen less than a pixel off the built shape (a window scaled to the display, rounded to whole
    // pixels) shows the canvas as built, a band of less than a pixel beside it.
    if (std::abs(height - builtSize.y) * screenWidth / builtSize.x < 1) {
        height = builtSize.y;
    }
    return {std::clamp(static_cast<float>(height), builtSize.y, tallestHeight),
            Ads::IPhoneXUIPos::NotchPhone(static_cast<float>(screenHeight) / static_cast<float>(screenWidth))};
}

void CanvasFit::OnCreate() {
    builtSize = Object().size;
    Fit();
}

void CanvasFit::OnFrame() {
    const DeviceScreen& screen = GetScene().GetScreen();
    if (screen.Width() != fittedWidth || screen.Height() != fittedHeight) {
        Fit();
    }
}

void CanvasFit::Fit() {
    const DeviceScreen& screen = GetScene().GetScreen();
    fittedWidth = screen.Width();
    fittedHeight = screen.Height();
    const Shape shape = ShapeFor(builtSize, fittedWidth, fittedHeight);
    Anchor::ResizeScreen(Object(), shape.height, [&] {
        if (shape.notchPhone && notchLayout) {
            notchLayout->Adjust();
        } else if (!shape.notchPhone && safeArea) {
            safeArea->Apply(Object().size);
        }
    });
    if (building) {
        // The content stands where the view's new size puts it, at the same scroll.
        building->SetVerticalNormalizedPosition(building->VerticalNormalizedPosition());
    }
    for (CarrierSpawner* carrier : carriers) {
        carrier->FitFlightArea();
    }
}
