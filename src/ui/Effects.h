#pragma once

#include "engine/Component.h"
#include "engine/Task.h"

class ParticleSystem;

// The burst of coins that goes with a reward from a video.
class Effects : public Component {
public:
    static inline Effects* In = nullptr;

    ParticleSystem* coinEffect = nullptr;

    ~Effects() override;

    // Shows and plays the coins; each call stops and hides them again 5 seconds later.
    void PlayCoinEffect();

protected:
    void OnCreate() override;

private:
    Task StopEffectAfter();
};
