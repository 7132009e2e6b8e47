#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// Calls from the platform's services (the ad and consent SDKs) to the game, held until the start of the
// next frame: none ever runs inside the call that caused it, and all of them run on the frame loop.
class CallbackQueue {
public:
    void Post(std::function<void()> call) { pending.push_back(std::move(call)); }
    // Runs the calls posted before this delivery began, in the order they were posted; the calls
    // they post in turn wait for the next delivery.
    void Deliver() {
        if (pending.empty()) {
            return;
        }
        delivering.swap(pending);
        for (std::function<void()>& call : delivering) {
            call();
        }
        delivering.clear();
    }
    std::size_t Pending() const { return pending.size(); }
    // Drops every call not yet delivered: the scene they were meant for is gone.
    void Clear() { pending.clear(); }

private:
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> delivering;
};
