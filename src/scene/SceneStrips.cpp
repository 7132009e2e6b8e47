#include "scene/SceneBuilder.h"

using namespace GameLayout;

void SceneBuilder::BuildStrips(SceneObject& parent) {
    // Plain bands, drawn over the building's edges: the booster bar sits on the upper one and the ad
    // banner covers the lower one when it shows. Neither takes a press.
    SceneObject& boosters = Rect(parent, "BoosterStrip", {0, canvasHeight / 2 - topBarHeight - boosterBarHeight / 2},
                                 {canvasWidth, boosterBarHeight});
    AddImage(boosters, "BoosterStrip");
    // Soft shadows that the bands cast on the building's edges, so that it slides under them.
    AddImage(Rect(boosters, "Shadow", {0, -boosterBarHeight / 2 - 6}, {canvasWidth, 12}), "ShadowBelow");
    SceneObject& banner =
        Rect(parent, "BannerStrip", {0, -canvasHeight / 2 + bannerHeight / 2}, {canvasWidth, bannerHeight});
    AddImage(banner, "BannerStrip");
    AddImage(Rect(banner, "Shadow", {0, bannerHeight / 2 + 5}, {canvasWidth, 10}), "ShadowAbove");
    overlays.insert(overlays.begin(), {&boosters, &banner});
}
