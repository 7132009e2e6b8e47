#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

// Plays named animation states; the frontend draws each state as a small procedural animation
// from the state's name and how far it has run.
class Animator : public Component {
public:
    float speed = 1;

    void Play(const std::string& state);
    // Binds a trigger to the state it starts, as a transition of an animation controller does.
    void BindTrigger(std::string trigger, std::string stateName);
    // Records the trigger and plays the state bound to it, if one is.
    void SetTrigger(const std::string& trigger);
    const std::string& CurrentState() const { return state; }
    const std::string& LastTrigger() const { return lastTrigger; }
    // Time the current state has run, in its own seconds (scaled by speed).
    float StateTime() const { return stateTime; }
    int PlayCount() const { return playCount; }

protected:
    void OnFrame() override;

private:
    std::string state;
    std::string lastTrigger;
    float stateTime = 0;
    int playCount = 0;
    std::vector<std::pair<std::string, std::string>> triggerStates;
};
