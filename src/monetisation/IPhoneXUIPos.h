#pragma once

#include "platform/Component.h"

class SceneObject;

namespace Ads {

// The banner area's layout hook. On tall screens the top of the interface and the banner's panel could
// make room for each other; the game's screen keeps one shape, so the hook is there for a banner-loaded
// notification and does nothing.
class IPhoneXUIPos : public Component {
public:
    SceneObject* topElements = nullptr;
    SceneObject* panelForBanner = nullptr;

    void OnBannerLoaded() {}
};

}  // namespace Ads
