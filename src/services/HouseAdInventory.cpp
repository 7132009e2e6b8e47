/*
 * Settles the outcome of each ad request as soon as it comes in, then keeps it in a list until
 * Advance has counted its delay down and hands it to the request's callback.
 */
#include "services/HouseAdInventory.h"

#include <utility>

#include "services/HouseAdScreen.h"

HouseAdInventory::HouseAdInventory(bool adsEnabled, std::uint64_t seed) : enabled(adsEnabled), random(seed) {}

void HouseAdInventory::Load(const std::string& unit, const HouseAdServing& serving, Done done) {
    // The delay varies by a quarter either way: a load time of 2 gives about 1.5 to 2.5 seconds.
    // Failures wait it out too, so no callback runs inside Load itself.
    PendingLoad load{serving.loadSeconds * random.Range(0.75f, 1.25f), std::nullopt, std::nullopt, std::move(done)};
    if (!enabled) {
        load.error = AdError{2, "No fill: house ads are switched off"};
    } else if (unit.empty()) {
        load.error = AdError{1, "Invalid request: the ad unit is empty"};
    } else if (serving.fillRate >= 1 || random.Value() < static_cast<float>(serving.fillRate)) {
        load.creative = random.Range(0, HouseAdScreen::CreativeCount());
    } else {
        load.error = AdError{3, "No fill"};
    }
    loads.push_back(std::move(load));
}

void HouseAdInventory::Advance(double seconds) {
    std::vector<PendingLoad> finished;
    // Requests still waiting keep their order, and several that run out in one step are answered
    // oldest first.
    for (auto load = loads.begin(); load != loads.end();) {
        load->remaining -= seconds;
        if (load->remaining <= 0) {
            finished.push_back(std::move(*load));
            load = loads.erase(load);
        } else {
            ++load;
        }
    }
    // Done may start another load: the list is settled first.
    for (PendingLoad& load : finished) {
        load.done(load.creative, load.error);
    }
}
