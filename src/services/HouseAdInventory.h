#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "platform/AdError.h"
#include "platform/GameSettings.h"

// One ad source's stock of house ads: a load takes about the serving's load time and then brings one of the
// house ads, or fails (no fill at the serving's rate, no ad unit, or house ads switched off). Each source has
// its own random numbers, so two sources fill independently and the game's own draws are left alone.
class HouseAdInventory {
public:
    using Done = std::function<void(std::optional<int> creative, std::optional<AdError> error)>;

    HouseAdInventory(bool enabled, std::uint64_t seed);

    void Load(const std::string& unit, const HouseAdServing& serving, Done done);
    // Moves the loads on by this many seconds; those that finish call their done.
    void Advance(double seconds);
    std::size_t Loading() const { return loads.size(); }

private:
    struct PendingLoad {
        double remaining;
        std::optional<int> creative;
        std::optional<AdError> error;
        Done done;
    };

    bool enabled;
    Random random;
    std::vector<PendingLoad> loads;
};
