/*
 * Prices a locked floor and sells it. The prices are set when the cover is first active; a
 * purchase checks them against the coins held, charges, and opens the design chooser for this
 * floor's machine. A waiting task then starts the machine and hides the cover once the chooser has
 * closed.
 */
#include "floor/InicCostEmptyFloor.h"

#include <string>

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "floor/FloorsManager.h"
#include "floor/WorkerMachineryBehavior.h"
#include "format/NumberSystem.h"
#include "game/Economy.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/UpdateData.h"
#include "monetisation/AdsManager.h"
#include "ui/SoundManager.h"
#include "ui/UIChooseProduct.h"

void InicCostEmptyFloor::OnFirstActive() {
    const int floor = Object().Parent()->SiblingIndex();
    if (floor == 0) {
        return;  // the first floor opens free with a new game
    }
    const UpdateData& tables = *UpdateData::UD;
    // The free first floor has no entry, so floor 1 reads entry 0; an index past the table throws.
    costFloor = tables.costsFloors.at(static_cast<std::size_t>(floor - 1));
    textCostFloor->text = NumberSystem::Output(costFloor);
    // A cost of 1000 with a divider of 4 gives a video price of 250.
    costFloorAds = costFloor / tables.adsFloorDivider;
    textCostAdsFloor->text = NumberSystem::Output(costFloorAds);
}

void InicCostEmptyFloor::ByFloor(Button& button) {
    GameManager& gm = *GameManager::GM;
    const std::string& means = button.Object().Tag();
    const std::string floorName = "Floor " + std::to_string(Object().Parent()->SiblingIndex() + 1);
    // The wallet has no lower bound: a purchase is paid once, and only with coins that cover it.
    if (bought || !Object().ActiveSelf()) {
        Log::Error(floorName + " is bought already: it is not paid again");
        return;
    }
    const double price = means == "Simple" ? costFloor : means == "Ads" ? costFloorAds : 0;
    // Coins equal to the price are enough.
    if (price > gm.coins) {
        Log::Error(floorName + " is not bought: its " + (means == "Ads" ? "video " : "") + "price " +
                   NumberSystem::Output(price) + " is more than the " + NumberSystem::Output(gm.coins) + " coins held");
        return;
    }
    // Set before the charge, because the cover stays active while the chooser is open and another
    // press must not pay again.
    bought = true;
    if (means == "Simple") {
        Income::I->ChangeCoins(-costFloor);
        if (gm.openFloors >= Economy::Current().ads.floorPurchaseFromFloors && AdsManager::In) {
            AdsManager::In->ShowInterstitialAds();
        }
    }
    if (means == "Ads") {
        Income::I->ChangeCoins(-costFloorAds);
    }
    // The chooser needs its machine before it is shown.
    gm.panelChooseItem->GetComponent<UIChooseProduct>()->workerMachineryBehavior = workerMachineryBehavior;
    gm.panelChooseItem->SetActive(true);
    SoundManager::Instance->PlaySound(Sounds::OpenPanel);
    // Started after the chooser is shown; Wait would otherwise find it inactive and open the floor
    // at once.
    StartTask(Wait());
}

// The purchase itself comes later, when FloorsManager calls ByFloor after the video.
void InicCostEmptyFloor::OnClick_UnlockForVideo() { FloorsManager::In->ShowVideo(*this); }

Task InicCostEmptyFloor::Wait() {
    while (GameManager::GM->panelChooseItem->ActiveInHierarchy()) {
        co_await WaitSeconds(0.01);
    }
    workerMachineryBehavior->SetEnabled(true);
    Object().SetActive(false);
}
