#include "floor/FloorsManager.h"

#include "floor/InicCostEmptyFloor.h"
#include "monetisation/AdsManager.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

void FloorsManager::ShowVideo(InicCostEmptyFloor& floor) {
    Log::Info("Show video " + floor.Object().Name());
    pendingFloor = &floor;
    AdsManager::In->ShowRewardedVideo(VideoType::UnlockFloor, *floor.Object().Child(2));
}

void FloorsManager::OnVideoWatched() {
    if (pendingFloor) {
        pendingFloor->ByFloor(*pendingFloor->Object().Child(2)->GetComponent<Button>());
    }
}
