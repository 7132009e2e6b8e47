#pragma once

#include "platform/Component.h"

class InicCostEmptyFloor;

// Remembers which locked floor asked for a video, and buys it at the reduced price once the video was watched.
class FloorsManager : public Component {
public:
    static inline FloorsManager* In = nullptr;

    InicCostEmptyFloor* pendingFloor = nullptr;

    void ShowVideo(InicCostEmptyFloor& floor);
    void OnVideoWatched();

protected:
    void OnCreate() override { In = this; }
};
