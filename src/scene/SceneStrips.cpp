#include "scene/SceneBuilder.h"

using namespace GameLayout;

void SceneBuilder::BuildStrips(SceneObject& parent) {
    // Plain bands, drawn over the building's edges: the booster bar sits on the upper one and the ad
    // banner covers the lower one when it shows. Neither takes a press.
    SceneObject& boosters = Rect(parent, "BoosterStrip", {0, canvasHeight / 2 - topBarHeight - boosterBarHeight / 2},
                                 {canvasWidth, boosterBarHeight});
    Pin(boosters, Anchor::BottomOf(*parent.FindChild("TopBar")));
    AddImage(boosters, "BoosterStrip");
    // Soft shadows that the bands cast on the building's edges, so that it slides under them.
    AddImage(Rect(boosters, "Shadow", {0, -boosterBarHeight / 2 - 6}, {canvasWidth, 12}), "ShadowBelow");
    SceneObject& banner =
        Rect(parent, "BannerStrip", {0, -canvasHeight / 2 + bannerHeight / 2}, {canvasWidth, bannerHeight});
    Pin(banner, Anchor::BottomOf(parent));
    AddImage(banner, "BannerStrip");
    SceneObject& shadow = Rect(banner, "Shadow", {0, bannerHeight / 2 + 5}, {canvasWidth, 10});
    Pin(shadow, Anchor::TopOf(banner));
    AddImage(shadow, "ShadowAbove");
    overlays.insert(overlays.begin(), {&boosters, &banner});
}

void SceneBuilder::AnchorToTheStrips(SceneObject& view) {
    const SceneObject& banner = *canvas->FindChild("BannerStrip");
    Stretch(view, Anchor::TopOf(banner), Anchor::BottomOf(*canvas->FindChild("BoosterStrip")));
    // The ad areas show the MREC just above the banner.
    for (const SceneObject* panel : panels) {
        if (SceneObject* area = panel->FindChild("nativeAds")) {
            Pin(*area, Anchor::TopOf(banner));
        }
    }
    // The carriers' flight space spans the canvas but for what a notch's layout takes above the top
    // bar and under the banner: its edges keep their distances to those of the top bar and the banner.
    Stretch(*canvas->FindChild("Carriers")->FindChild("FlightSpace"), Anchor::TopOf(banner),
            Anchor::TopOf(*canvas->FindChild("TopBar")));
    // The first upgrade's hint points at the first floor, which stands on the view's bottom while the
    // tutorial keeps the building from scrolling.
    Pin(*canvas->FindChild("HintUpgradeReady"), Anchor::BottomOf(view));
}
