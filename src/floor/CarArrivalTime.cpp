/*
 * Counts down to the truck's departure, faster under a speed boost, then hands over to the truck
 * and switches itself off. The truck's drive enables it again at its end.
 */
#include "floor/CarArrivalTime.h"

#include <cmath>

#include "engine/Text.h"
#include "floor/CarBehavior.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"

double CarArrivalTime::Interval() { return UpdateData::updates.At("DELIVERY").GetData(0, 0); }

void CarArrivalTime::ShowCountdown(double seconds) {
    if (countdownText) {
        countdownText->text = NumberSystem::Plain(seconds);
    }
}

void CarArrivalTime::OnFirstActive() {
    countdown = Interval();
    ShowCountdown(countdown);
}

void CarArrivalTime::OnFrame() {
    countdown -= Time().deltaTime * GameManager::GM->speedBoost;
    if (CountdownReached(countdown)) {
        // Refilled before switching off, so the text shows the full interval while the truck is
        // out.
        countdown = Interval();
        carBehavior->InvokeMove();
        SetEnabled(false);
    }
    // One decimal, a tie going to the even digit.
    ShowCountdown(std::nearbyint(countdown * 10) / 10);
}
