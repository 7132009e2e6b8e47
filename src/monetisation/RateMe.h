#pragma once

#include <string>

#include "game/SingletonBehaviour.h"

class SceneObject;

// The rating prompt: shown after every finished floor design from the third floor on, until the player
// rates the game or declines for good ("RatePressed"). Later leaves it due.
class RateMe : public SingletonBehaviour<RateMe> {
public:
    SceneObject* ratePanel = nullptr;
    bool rateButtonPressed = false;
    // The app store's scheme and host, a setting of the build.
    std::string storeAddress;

    bool IsRateButtonPressedBefore() const { return rateButtonPressed; }
    void ShowRatePanel();
    void OnClick_Rate();
    void OnClick_Never();
    // The prompt comes back with the next finished floor design.
    void OnClick_Later() {}
    // Open the store page and leave the prompt due.
    void OnClick_TestRateLink1() { OpenStoreLink(); }
    void OnClick_TestRateLink2() { OpenStoreLink(); }
    void OnClick_TestRateLink3() { OpenStoreLink(); }
    void OnClick_TestRateLink4() { OpenStoreLink(); }
    void OnClick_TestRateLink5() { OpenStoreLink(); }

    // The game's page in the app store.
    std::string StoreLink() const;

protected:
    void OnFirstActive() override;

private:
    void OpenStoreLink();
    void RememberAnswer();
};
