#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/UpdateData.h"

class Button;
class Image;
class SceneObject;
class Text;

// The upgrade panel: shows an upgrade's current and next values, buys 1, 10, 100 or as many
// levels as the balance allows (MAX), and counts the values up after a purchase. There is one
// panel for the floors (tagged "UpdateFloor") and one for the trucks (tagged "UpdateDelivery").
class UIUpdateBehavior : public Component {
public:
    static inline UIUpdateBehavior* UB = nullptr;

    std::vector<Text*> description;
    std::vector<Text*> currentData;
    std::vector<Text*> nextData;
    Text* cost = nullptr;
    Button* updateButton = nullptr;
    std::string nameUpdate;
    double costUpdate = 0;
    UpdateData::Update* selectedUpdate = nullptr;
    SceneObject* panelUpdate = nullptr;
    Text* currentLvl = nullptr;
    SceneObject* objectUpdate = nullptr;
    int amountLevels = 1;
    double costSum = 0;
    Image* currentUIImageMuliplier = nullptr;
    Text* _name = nullptr;
    Image* productImage = nullptr;
    std::array<double, 2> previousData{};
    bool animateData = false;

    // Fills the panel for the upgrade named by nameUpdate; false, with a warning, when no upgrade has that name.
    bool OpenUpdate();
    // The multiplier buttons' handler: their object names "1", "10", "100" and "0" (MAX) are the multiplier.
    void UIChangeMultiplier(Image* image);
    void RefreshPanel();
    void ShowMaxOnNextData();
    // The buy button follows the balance.
    void CheckEnoughMoney();
    // The buy button's handler.
    void ChangeUpdate();
    // The close control's handler.
    void UICancelUpdate();

protected:
    void OnCreate() override;

private:
    void Destroy();
    void DelayStartLvlStepTutorial();
    // Row 0 is a waiting time; the panel shows it as a speed in percent of the first level's.
    double SpeedPercent(double seconds) const;
};
