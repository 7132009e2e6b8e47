#pragma once

#include "engine/Component.h"
#include "game/UpdateData.h"

class CarBehavior;
class Text;

// The countdown to the next truck. It stands still (disabled) while the truck is out.
class CarArrivalTime : public Component {
public:
    Text* countdownText = nullptr;
    double countdown = 0;
    CarBehavior* carBehavior = nullptr;

    // The waiting interval of the current delivery level, in seconds.
    static double Interval();

protected:
    void OnFirstActive() override;
    void OnFrame() override;

private:
    void ShowCountdown(double seconds);
};
