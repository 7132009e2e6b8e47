#pragma once

#include <string>

#include "platform/Component.h"

class Image;
class SceneObject;

// The upgrade panel. For now it holds the panel's root and answers the wallet's and the truck's
// refresh calls; buying comes with the panel itself.
class UIUpdateBehavior : public Component {
public:
    static inline UIUpdateBehavior* UB = nullptr;

    SceneObject* panelUpdate = nullptr;
    Image* currentUIImageMuliplier = nullptr;
    std::string nameUpdate;
    Image* productImage = nullptr;
    SceneObject* objectUpdate = nullptr;

    // Fills the panel for the upgrade named by nameUpdate.
    void OpenUpdate() {}

    // Sets the buy button's state from the balance.
    void CheckEnoughMoney() {}
    // Re-evaluates the pending purchase for the selected multiplier.
    void UIChangeMultiplier(Image*) {}
};
