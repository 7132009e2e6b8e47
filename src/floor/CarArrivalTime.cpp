#include "floor/CarArrivalTime.h"

#include <cmath>

#include "floor/CarBehavior.h"
#include "format/NumberText.h"
#include "game/GameManager.h"
#include "platform/Text.h"

double CarArrivalTime::Interval() { return UpdateData::updates.At("DELIVERY").GetData(0, 0); }

void CarArrivalTime::ShowCountdown(double seconds) {
    if (countdownText) {
        countdownText->text = GeneralNumberText(seconds);
    }
}

void CarArrivalTime::OnFirstActive() {
    countdown = Interval();
    ShowCountdown(countdown);
}

void CarArrivalTime::OnFrame() {
    countdown -= Time().deltaTime * GameManager::GM->speedBoost;
    if (CountdownReached(countdown)) {
        countdown = Interval();
        carBehavior->InvokeMove();
        SetEnabled(false);
    }
    // One decimal, a tie going to the even digit.
    ShowCountdown(std::nearbyint(countdown * 10) / 10);
}
