/*
 * Swaps the bottom banner for an MREC while a panel is shown; OnHidden undoes what OnShown and its
 * delayed task did.
 */
#include "monetisation/NativeAds.h"

#include "engine/SceneObject.h"
#include "monetisation/AdsManager.h"

void NativeAds::OnCreate() {
    if (rootTrans) {
        rootTrans->SetActive(false);
    }
    if (adArea) {
        adArea->SetActive(false);
    }
}

void NativeAds::OnShown() {
    AdsManager::In->HideBanner();
    StartTask(ShowMRecAfterDelay());
}

void NativeAds::OnHidden() {
    AdsManager::In->HideMRecAds();
    if (adArea) {
        adArea->SetActive(false);
    }
    AdsManager::In->ShowBanner();
    StopAllTasks();  // a panel closed within the delay never shows the MREC
}

// Asks once, after the wait: an MREC that loads later is not shown until the panel opens again.
Task NativeAds::ShowMRecAfterDelay() {
    co_await WaitSeconds(mrecDelaySeconds);
    if (AdsManager::In->isMRecAdsLoaded()) {
        AdsManager::In->ShowMRecAds();
        if (adArea) {
            adArea->SetActive(true);
        }
    }
}
