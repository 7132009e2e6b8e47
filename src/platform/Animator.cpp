/*
 * Replaying the current state also rewinds its clock and counts again.
 */
#include "platform/Animator.h"

void Animator::Play(const std::string& stateName) {
    state = stateName;
    stateTime = 0;
    ++playCount;
}

void Animator::OnFrame() { stateTime += static_cast<float>(Time().deltaTime) * speed; }
