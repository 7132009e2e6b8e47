#pragma once

#include <vector>

#include "engine/Component.h"
#include "platform/Vector.h"

class CarrierSpawner;
class ScrollView;
class TopSafeArea;
namespace Ads {
class IPhoneXUIPos;
}

// Fits the canvas, its object, to the screen's shape: the canvas keeps its width and takes the
// screen's shape from its height as built (16:9) up to tallestHeight (about 2.17:1), so that a phone's
// screen shows no bands; a screen wider or longer than that shows them again. What is anchored
// follows (the bars to the top edge, the banner to the bottom, the building's view stretched between
// them, the panels centred), and so do the building's scroll and the carriers' flight area. The notch
// is kept clear one way only: on the notch phones' shapes by the banner area's layout, elsewhere by
// the top bar's safe area, as far as the screen says its notch reaches.
class CanvasFit : public Component {
public:
    static constexpr float tallestHeight = 1040;

    struct Shape {
        float height;     // the canvas's, in its units
        bool notchPhone;  // the banner area's layout applies, the safe area's does not
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    // The canvas built at that size, on a screen of that many pixels.
    static Shape ShapeFor(Vec2 builtSize, int screenWidth, int screenHeight);

    Ads::IPhoneXUIPos* notchLayout = nullptr;
    TopSafeArea* safeArea = nullptr;
    ScrollView* building = nullptr;
    std::vector<CarrierSpawner*> carriers;

protected:
    // Before any other component's creation: they all see the canvas fitted.
    void OnCreate() override;
    // A window resized, a phone turned: the next frame is fitted to the new shape.
    void OnFrame() override;

private:
    void Fit();

    Vec2 builtSize;
    int fittedWidth = 0;
    int fittedHeight = 0;
};
