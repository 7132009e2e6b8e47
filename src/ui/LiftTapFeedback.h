#pragma once

#include <vector>

#include "engine/Component.h"

class Image;
class SceneObject;

// What a tap on the lift shows: the whole shaft lights up and fades, a click sounds, and the boxes
// riding it stretch with their new speed. It changes nothing in the game; it runs only while the
// light fades.
class LiftTapFeedback : public Component {
public:
    std::vector<Image*> lights;   // one over each piece of the shaft
    SceneObject* lift = nullptr;  // the boxes' parent while they ride the lift
    float fadeSeconds = 0.6f;

    void Show();
    // The animation state of a box that rides the lift at its tapped speed.
    static constexpr const char* rushState = "Rush";

protected:
    void OnFrame() override;

private:
    void SetLight(float alpha);

    float left = 0;
};
