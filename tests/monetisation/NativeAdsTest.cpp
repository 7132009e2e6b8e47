#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "monetisation/AdsFixture.h"
#include "monetisation/GoogleNativeManager.h"
#include "monetisation/NativeAdsBoxCollider.h"

namespace {

// The bonus panels carry an ad area: the MREC shows there 2 s after a panel opens, in the banner's stead.
class NativeAdsTest : public AdsFixture {
protected:
    void SetUp() override {
        StartGameWithAdsRunning();
        mediation->LoadBanner(Units().mediationBannerUnit);
        RunSeconds(1);  // past the banner's first show, 3.5 s after the direct network started
    }
    void LoadMRec() {
        mediation->LoadMRec(Units().mediationMRecUnit);
        RunFrames(1);
    }
    SceneObject& Panel() { return *GameManager::GM->panelOfflineEarnings; }
    SceneObject& AdArea() { return FindIn("PanelOfflineEarnings", "nativeAds"); }
    bool BannerShown() { return mediation->banners[Units().mediationBannerUnit].shown; }
    bool MRecShown() { return mediation->mrecs[Units().mediationMRecUnit].shown; }
};

TEST_F(NativeAdsTest, AnOpenPanelShowsTheMRecAfterTwoSecondsInTheBannersStead) {
    LoadMRec();
    ASSERT_TRUE(BannerShown());
    Panel().SetActive(true);
    EXPECT_FALSE(BannerShown()) << "the banner goes at once";
    // The two waits bracket the delay: at 1.9 s nothing may show yet, and 0.2 s later, at 2.1 s,
    // the 2 s have passed.
    RunSeconds(1.9);
    EXPECT_FALSE(MRecShown());
    EXPECT_FALSE(AdArea().ActiveInHierarchy());
    RunSeconds(0.2);
    EXPECT_TRUE(MRecShown());
    EXPECT_TRUE(AdArea().ActiveInHierarchy());

    auto& area = *AdArea().GetComponent<NativeAdsBoxCollider>();
    EXPECT_FALSE(area.isAdClick);
    pointer->TapObject(AdArea());
    EXPECT_TRUE(area.isAdClick) << "a tap on the ad is recorded";

    TapIn("PanelOfflineEarnings", "FreeButton");
    EXPECT_FALSE(MRecShown());
    EXPECT_TRUE(BannerShown()) << "the banner comes back when the panel closes";
}

TEST_F(NativeAdsTest, APanelClosedWithinTwoSecondsNeverShowsTheMRec) {
    LoadMRec();
    Panel().SetActive(true);
    RunSeconds(1.5);
    Panel().SetActive(false);
    RunSeconds(3);
    // The count is checked instead of the shown flag, so an MREC that appeared and went again
    // during the 3 s would fail here too.
    EXPECT_EQ(mediation->mrecs[Units().mediationMRecUnit].shows, 0);
    EXPECT_TRUE(BannerShown());
}

TEST_F(NativeAdsTest, WithoutALoadedMRecThePanelShowsNoAdAreaAndTheBannerWaitsForItToClose) {
    Panel().SetActive(true);
    RunSeconds(3);
    EXPECT_FALSE(MRecShown());
    EXPECT_FALSE(AdArea().ActiveInHierarchy()) << "nothing to tap where no ad shows";
    EXPECT_FALSE(BannerShown());
    Panel().SetActive(false);
    EXPECT_TRUE(BannerShown());
}

TEST_F(NativeAdsTest, TheNativePlacementIsHeldButNeverReady) {
    ASSERT_NE(GoogleNativeManager::instance, nullptr);
    EXPECT_EQ(GoogleNativeManager::instance->NativePlacementID, Units().directNativeUnit);
    EXPECT_FALSE(GoogleNativeManager::IsNativeReady());
}

}  // namespace
