/*
 * Keeps the current state and its running time: Play restarts the clock, and each frame adds the
 * frame's time scaled by speed.
 */
#include "engine/Animator.h"

#include <algorithm>

void Animator::Play(const std::string& stateName) {
    state = stateName;
    stateTime = 0;
    ++playCount;
}

void Animator::OnFrame() {
    stateTime += static_cast<float>(Time().deltaTime) * speed;
}

void Animator::BindTrigger(std::string trigger, std::string stateName) {
    triggerStates.emplace_back(std::move(trigger), std::move(stateName));
}

// Where a trigger was bound twice, the first binding wins; an unbound one leaves the current state
// running.
void Animator::SetTrigger(const std::string& trigger) {
    lastTrigger = trigger;
    const auto bound = std::find_if(triggerStates.begin(), triggerStates.end(),
                                    [&](const auto& entry) { return entry.first == trigger; });
    if (bound != triggerStates.end()) {
        Play(bound->second);
    }
}
