/*
 * Applies the notch-phone layout and decides which screen shapes call for it.
 */
#include "monetisation/IPhoneXUIPos.h"

#include "engine/SceneObject.h"

namespace Ads {

namespace {
constexpr float topElementsBelowTop = 125;
constexpr Vec2 bannerPanelSize{480, 125};
}  // namespace

bool IPhoneXUIPos::NotchPhone(float heightOverWidth) {
    return heightOverWidth >= 2.1f && heightOverWidth <= 2.2f;
}

void IPhoneXUIPos::Adjust() {
    const float parentTop = topElements->Parent() ? topElements->Parent()->size.y / 2 : 0;
    topElements->localPosition.x = 0;
    topElements->localPosition.y = parentTop - topElementsBelowTop;
    // Taken before the resize, since the position is the panel's centre: at y 50 and height 100
    // the bottom is 0, so the new centre is 0 + 125 / 2 = 62.5.
    const float bottom = panelForBanner->localPosition.y - panelForBanner->size.y / 2;
    panelForBanner->size = bannerPanelSize;
    panelForBanner->localPosition.y = bottom + bannerPanelSize.y / 2;
}

}  // namespace Ads
