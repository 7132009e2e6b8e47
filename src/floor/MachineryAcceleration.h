#pragma once

#include "engine/Component.h"

class Image;

// An energy store that taps fill and time drains; while any energy is left the machine or packer
// it sits on runs accelerated. It is enabled exactly while it holds energy.
class MachineryAcceleration : public Component {
public:
    float time = 0;
    float frequencyReduction = 1;
    float valueReduction = 0.1f;
    Image* barVolumeAcceleration = nullptr;
    float currentVolumeAcceleration = 0;
    float maxVolumeAcceleration = 2;
    float clickAddEnergy = 0.1f;
    float acceleration = 0;

    // A tap on the machine or the packer.
    void OnActiveAcceleration() { AddEnergy(clickAddEnergy); }
    // Changes the energy; negative amounts drain.
    void AddEnergy(float amount);

protected:
    void OnFrame() override;
};
