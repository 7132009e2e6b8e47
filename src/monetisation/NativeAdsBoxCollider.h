#pragma once

#include "engine/Component.h"
#include "engine/PointerHandler.h"

// The ad area of a panel: records that the player tapped the ad since the area became active. The pointer's
// hit test is the ray through the screen: a tap lands here only when nothing lies on top.
class NativeAdsBoxCollider : public Component, public PointerHandler {
public:
    bool isAdClick = false;

    bool TakesPointer() const override { return IsActiveAndEnabled(); }
    void OnPointerDown() override { isAdClick = true; }

protected:
    void OnFirstActive() override { isAdClick = false; }
};
