#pragma once

#include "engine/Component.h"

class SceneObject;

namespace Ads {

// The banner area's layout. On the notch phones' screens, those 2.1 to 2.2 times as tall as wide, the
// top elements come down below the notch and the banner's panel grows over the home bar, the banner
// at its top: what hangs from the top elements and rests on the panel follows them.
class IPhoneXUIPos : public Component {
public:
    SceneObject* topElements = nullptr;
    SceneObject* panelForBanner = nullptr;

    // Whether a screen of that shape (its height over its width) is one of the notch phones'.
    static bool NotchPhone(float heightOverWidth);
    // The top elements to (0, -125) from their parent's top edge, the banner's panel to 480 x 125 with
    // its bottom edge where it was.
    void Adjust();
    // A hook for a banner-loaded notification: the layout does not depend on the banner.
    void OnBannerLoaded() {}
};

}  // namespace Ads
