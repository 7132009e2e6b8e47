#include "boosters/Timer.h"

#include "monetisation/AdsManager.h"

namespace Boosters {

void Timer::OnClick_Activate() {}

void Timer::SetSelectedBooster() {
    AdsManager::In->selectedBooster = this;
}

}  // namespace Boosters
