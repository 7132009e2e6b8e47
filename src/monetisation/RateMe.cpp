/*
 * Shows the rating prompt and remembers the answer; Rate and Never leave the same mark.
 */
#include "monetisation/RateMe.h"

#include "platform/PreferenceStore.h"
#include "platform/SystemInfo.h"
#include "platform/UrlOpener.h"
#include "ui/SoundManager.h"

void RateMe::OnFirstActive() {
    rateButtonPressed = GetScene().Preferences().GetInt("RatePressed") != 0;
}

// Does not look at the earlier answer itself; the caller has to ask IsRateButtonPressedBefore.
void RateMe::ShowRatePanel() {
    ratePanel->SetActive(true);
    SoundManager::Instance->PlaySound(Sounds::RateMePanelAppear);
}

void RateMe::OnClick_Rate() {
    RememberAnswer();
    OpenStoreLink();
}

void RateMe::OnClick_Never() {
    RememberAnswer();
}

// Updates the flag along with the store, because OnFirstActive reads the store just once.
void RateMe::RememberAnswer() {
    GetScene().Preferences().SetInt("RatePressed", 1);
    rateButtonPressed = true;
}

std::string RateMe::StoreLink() const {
    return storeAddress + "/store/apps/details?id=" + GetScene().System().applicationIdentifier;
}

void RateMe::OpenStoreLink() {
    GetScene().Urls().OpenUrl(StoreLink());
}
