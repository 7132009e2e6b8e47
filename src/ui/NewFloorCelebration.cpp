/*
 * Compares the count of open floors with the previous frame's; when it has grown, Celebrate plays
 * the burst and the sound and sets up a scroll, which Scroll then advances frame by frame.
 */
#include "ui/NewFloorCelebration.h"

#include <algorithm>
#include <cmath>

#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "game/GameManager.h"
#include "ui/SoundManager.h"

void NewFloorCelebration::OnFirstActive() {
    openFloors = GameManager::GM->openFloors;
}

void NewFloorCelebration::OnFrame() {
    const int open = GameManager::GM->openFloors;
    if (open > openFloors && open > 0) {
        // Floors are indexed from zero and only the newest is celebrated: a rise from 2 to 4 picks
        // child 3.
        Celebrate(open - 1);
    }
    openFloors = open;
    if (scrolling) {
        Scroll();
    }
}

void NewFloorCelebration::Celebrate(int floor) {
    SceneObject* floorObject = GameManager::GM->rootFloors->Child(static_cast<std::size_t>(floor));
    if (!floorObject) {
        return;
    }
    if (burst) {
        burst->Object().SetWorldPosition(floorObject->WorldPosition());
        burst->Play();
    }
    if (SoundManager::Instance) {
        SoundManager::Instance->PlaySound(Sounds::OnFloorUnlocked);
    }
    // To the floor's middle in the view, as far as the building goes.
    const float range = view ? view->ScrollRange() : 0;
    if (!view || !view->IsActiveAndEnabled() || range <= 0) {
        return;
    }
    const float units = std::abs(view->Object().WorldScale().y);
    // Dividing by the world scale gives the view's own units; a floor 200 units above the middle
    // in a range of 800 adds 0.25 to the position.
    const float away = (floorObject->WorldPosition().y - view->Object().WorldPosition().y) / units;
    from = view->VerticalNormalizedPosition();
    to = std::clamp(from + away / range, 0.0f, 1.0f);
    lastPlaced = from;
    scrolled = 0;
    scrolling = true;
}

void NewFloorCelebration::Scroll() {
    // A drag meanwhile wins: the player takes the view where they want it.
    if (std::abs(view->VerticalNormalizedPosition() - lastPlaced) > 1e-4f) {
        scrolling = false;
        return;
    }
    scrolled += Time().deltaTime;
    const float done = static_cast<float>(std::min(1.0, scrolled / scrollSeconds));
    // Cubic ease-out: halfway through the time, 0.875 of the distance is covered.
    const float eased = 1 - (1 - done) * (1 - done) * (1 - done);
    view->SetVerticalNormalizedPosition(from + (to - from) * eased);
    // Read back from the view, so that the next drag check compares with the position the view
    // itself reports.
    lastPlaced = view->VerticalNormalizedPosition();
    scrolling = done < 1;
}
