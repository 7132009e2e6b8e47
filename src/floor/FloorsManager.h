#pragma once

#include "engine/Component.h"

class InicCostEmptyFloor;

// Remembers which locked floor's video is on, and buys that floor at the reduced price once its video was
// watched.
class FloorsManager : public Component {
public:
    static inline FloorsManager* In = nullptr;

    // The floor whose video shows, until it is paid; a press that shows no video leaves it as it was.
    InicCostEmptyFloor* pendingFloor = nullptr;

    void ShowVideo(InicCostEmptyFloor& floor);
    // The video shown for this floor was watched to its end: the floor is bought, once.
    void OnVideoWatched(InicCostEmptyFloor& floor);

protected:
    void OnCreate() override { In = this; }
};
