#pragma once

#include "engine/Component.h"
#include "engine/PointerHandler.h"

class UIUpdateBehavior;

// An upgrade button in the building (a floor's machine, the trucks' sign): a press opens the
// upgrade panel for the upgrade named like the button's object.
class CallUpdate : public Component, public PointerHandler {
public:
    UIUpdateBehavior* panelUpdate = nullptr;

    bool TakesPointer() const override { return IsActiveAndEnabled(); }
    void OnPointerDown() override;
};
