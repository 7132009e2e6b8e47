#pragma once

#include <string>

#include "engine/Component.h"

// The frame-time overlay of the test panel: the frame time smoothed over the last frames, in
// milliseconds and frames per second, in red at the upper right below the top bar.
class FPSDisplay : public Component {
public:
    float smoothedDeltaTime = 0;

    // "16.7 ms (60 fps)" for 1/60 s.
    static std::string FrameTimeText(float seconds);

protected:
    void OnFrame() override;
    void OnGui(Gui& gui) override;
};
