/*
 * Keeps an energy level that taps raise and a timer lowers, and turns it into a bar fill and an
 * on-or-off boost. With the default values a full store of 2 drains in about 20 s.
 */
#include "floor/MachineryAcceleration.h"

#include <algorithm>

#include "engine/Image.h"

void MachineryAcceleration::AddEnergy(float amount) {
    const float sum = currentVolumeAcceleration + amount;
    currentVolumeAcceleration = std::max(sum, 0.0f);
    // Switching off at zero also stops OnFrame, so an empty store no longer drains.
    SetEnabled(sum > 0);
    // The store's ceiling is 2 whatever the bar's full mark says.
    currentVolumeAcceleration = std::clamp(currentVolumeAcceleration, 0.0f, 2.0f);
    const float fill = std::clamp(currentVolumeAcceleration / maxVolumeAcceleration, 0.0f, 1.1f);
    if (barVolumeAcceleration) {
        barVolumeAcceleration->SetFillAmount(fill);
    }
    // The boost does not grow with the fill; WorkerMachineryBehavior compares it with exactly 0.5.
    acceleration = fill > 0 ? 0.5f : 0.0f;
}

void MachineryAcceleration::OnFrame() {
    if (time > 0) {
        time -= static_cast<float>(Time().deltaTime);
    }
    if (CountdownReached(time)) {
        AddEnergy(-valueReduction);
        time = frequencyReduction;
    }
}
