#pragma once

#include <cmath>

#include "engine/Component.h"
#include "platform/Assets.h"
#include "platform/Vector.h"

// A burst of particles (coins, sparkles) that the frontend draws from its settings and its age.
// A looping system bursts again each time its duration is over, until it is stopped.
class ParticleSystem : public Component {
public:
    const Sprite* particle = nullptr;
    Color color = Colors::White;
    int count = 12;
    float duration = 1;
    float spread = 80;  // how far the particles fly, in local units
    bool loop = false;

    void Play() {
        playing = true;
        age = 0;
    }
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    float Age() const { return age; }

protected:
    void OnFrame() override {
        if (!playing) {
            return;
        }
        age += static_cast<float>(Time().deltaTime);
        if (age >= duration) {
            if (loop && duration > 0) {
                age = std::fmod(age, duration);
            } else {
                playing = false;
            }
        }
    }

private:
    bool playing = false;
    float age = 0;
};
