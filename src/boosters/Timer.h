#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

class Button;
class Image;
class SceneObject;
class Text;

namespace Boosters {

class BoosterBase;
class ReloadBoosters;

// A booster button's timer: it runs the booster through reloading, ready and active, keeps the
// progress bar, the remaining time and the button's look, and calls the booster's operations.
// Nothing of it is saved: every start begins reloading, and a reload lasts 0 s.
class Timer : public Component {
public:
    enum class State : std::int32_t { Timer = 0, WaitingToActivate = 1, Activated = 2 };

    Text* timerText = nullptr;
    float timerDuration = 300;  // overwritten with reloadDuration at set-up and after each reload
    float effectDuration = 60;
    float reloadDuration = 0;      // every reload's length; the scene sets it and effectDuration from the economy
    Image* progressbar = nullptr;  // its parent is the bar's frame
    SceneObject* ready = nullptr;
    Image* buttonImage = nullptr;  // the button component sits on the same object
    BoosterBase* booster = nullptr;
    State state = State::Timer;
    float currTimer = 0;
    float timeOneSecond = 1;

    // The activation request, after a booster video was watched to the end.
    void OnClick_Activate();
    // Makes this timer the advertising manager's selected booster.
    void SetSelectedBooster();
    // Ends the current phase early.
    void FinishTimer();
    // Back to reloading.
    void ResetTimer();
    // "01:00" for 60 s: at least two digits of minutes, exactly two of seconds.
    static std::string FloatToTime(float seconds);

protected:
    void OnFirstActive() override;
    void OnFrame() override;

private:
    void EndReload();
    void ShowReloadProgress();
    void FadeButton(float alpha);
    Button* ButtonComponent() const;
    ReloadBoosters* NearestReloadControl() const;
};

}  // namespace Boosters
