/*
 * Puts the advertising objects into the scene and wires them by pointer. One method creates the
 * scene-wide managers, copies the ad unit ids from the scene's settings into them and ties the
 * banner strip to the canvas fit. The other gives a single panel its own native ad component,
 * slots and ad area, sharing nothing with other panels.
 */
#include "monetisation/AdsManager.h"
#include "monetisation/GoogleNativeManager.h"
#include "monetisation/IPhoneXUIPos.h"
#include "monetisation/NativeAds.h"
#include "monetisation/NativeAdsBoxCollider.h"
#include "platform/GameSettings.h"
#include "scene/SceneBuilder.h"
#include "ui/CanvasFit.h"

using namespace GameLayout;

// Needs the canvas with its "BannerStrip" child, canvasFit and both bonus members set beforehand,
// since it reads or dereferences them here.
void SceneBuilder::BuildAds() {
    const GameSettings& settings = scene.Settings();
    auto& ads = scene.CreateObject("AdsManager").AddComponent<AdsManager>();
    ads.offlineEarnings = offlineEarningsBonus;
    ads.levelUp = levelUpBonus;
    ads.maxSdkKey = settings.mediationSdkKey;
    ads.maxRewardID = settings.mediationRewardedUnit;
    ads.maxInterstitalID = settings.mediationInterstitialUnit;
    ads.maxBannerID = settings.mediationBannerUnit;
    ads.maxNativeID = settings.mediationMRecUnit;
    ads.maxOpenAppId = settings.mediationAppOpenUnit;
    ads.rewardVoxBayIdT1 = settings.directRewardedUnit;
    ads.interstitalVoxBayIdT1 = settings.directInterstitialUnit;
    ads.bannerAdUnitId = settings.directBannerUnit;

    auto& native = scene.CreateObject("GoogleNativeManager").AddComponent<GoogleNativeManager>();
    native.NativePlacementID = settings.directNativeUnit;

    // The banner shows over the band at the bottom of the screen.
    SceneObject& bannerStrip = *canvas->FindChild("BannerStrip");
    auto& layout = bannerStrip.AddComponent<Ads::IPhoneXUIPos>();
    layout.topElements = canvas->FindChild("TopBar");
    layout.panelForBanner = &bannerStrip;
    // Hands the layout to the canvas fit, the only link made here between the two.
    canvasFit->notchLayout = &layout;
}

void SceneBuilder::AddNativeAdArea(SceneObject& panel) {
    auto& native = panel.AddComponent<NativeAds>();
    // The parts of a native ad, empty, since nothing fills them: their root stays hidden.
    SceneObject& slots = Rect(panel, "NativeAdSlots", {0, 0}, {0, 0});
    native.rootTrans = &slots;
    native.img_mainAds = &Rect(slots, "MainImage", {0, 0}, {0, 0}).AddComponent<Image>();
    native.img_icon = &Rect(slots, "Icon", {0, 0}, {0, 0}).AddComponent<Image>();
    native.t_title = &Label(slots, "Title", {0, 0}, {0, 0}, "", 20);
    native.t_des = &Label(slots, "Description", {0, 0}, {0, 0}, "", 16);
    native.t_install = &Label(slots, "Install", {0, 0}, {0, 0}, "", 16);
    native.rateImage = &Rect(slots, "Rating", {0, 0}, {0, 0}).AddComponent<Image>();
    native.t_price = &Label(slots, "Price", {0, 0}, {0, 0}, "", 16);

    // The centre lies half the ad's height above the banner's top edge: -427 + 56 + 125 = -246, so
    // the 250-high area spans -371 to -121 and its lower edge meets buildingViewBottom. This holds
    // for a panel centred on the canvas at the built height of 854.
    SceneObject& area =
        Rect(panel, "nativeAds", {0, -canvasHeight / 2 + bannerHeight + mrecHeight / 2}, {mrecWidth, mrecHeight});
    area.AddComponent<NativeAdsBoxCollider>();
    native.adArea = &area;
}
