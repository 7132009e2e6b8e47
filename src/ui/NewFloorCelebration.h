#pragma once

#include "engine/Component.h"

class ParticleSystem;
class ScrollView;

// The moment a floor opens (its design is done): the building scrolls to it where scrolling is
// allowed, confetti bursts over it and a fanfare sounds. It watches the count of open floors and
// changes nothing in the game; floors already open when the game starts are not celebrated.
class NewFloorCelebration : public Component {
public:
    ScrollView* view = nullptr;
    ParticleSystem* burst = nullptr;  // inside the building, so that it scrolls with it
    double scrollSeconds = 0.6;

protected:
    void OnFirstActive() override;
    void OnFrame() override;

private:
    void Celebrate(int floor);
    void Scroll();

    int openFloors = 0;
    bool scrolling = false;
    double scrolled = 0;  // seconds of the scroll so far
    float from = 0;
    float to = 0;
    float lastPlaced = 0;
};
