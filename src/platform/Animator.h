#pragma once

#include <string>

#include "platform/Component.h"

// Plays named animation states; the frontend draws each state as a small procedural animation
// from the state's name and how far it has run.
class Animator : public Component {
public:
    float speed = 1;

    void Play(const std::string& state);
    void SetTrigger(const std::string& trigger) { lastTrigger = trigger; }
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
};
