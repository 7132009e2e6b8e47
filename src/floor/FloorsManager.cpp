#include "floor/FloorsManager.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "floor/InicCostEmptyFloor.h"
#include "monetisation/AdsManager.h"

void FloorsManager::ShowVideo(InicCostEmptyFloor& floor) {
    Log::Info("Show video " + floor.Object().Name());
    // The request takes the pending floor with it, so it is set first and put back when no video showed.
    InicCostEmptyFloor* const shownBefore = pendingFloor;
    pendingFloor = &floor;
    if (!AdsManager::In->ShowRewardedVideo(VideoType::UnlockFloor, *floor.Object().Child(2))) {
        pendingFloor = shownBefore;
    }
}

void FloorsManager::OnVideoWatched(InicCostEmptyFloor& floor) {
    if (pendingFloor == &floor) {
        pendingFloor = nullptr;
    }
    floor.ByFloor(*floor.Object().Child(2)->GetComponent<Button>());
}
