#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "platform/Clock.h"

class Button;
class Image;
class Text;

// The banked truck boost: each use banks 4 hours, up to 24; the bank drains in real time, paused
// or not, and while any time is left it holds the trucks' speed multiplier at 2 (at 1 once none is).
// The bank lives as long as the program: nothing of it is saved.
class UITimeBehaviorBoost : public Component {
public:
    static inline int closedSeconds = 0;  // banked seconds, counted from shownAt
    static inline int totalSecons = 0;    // remaining seconds, as last shown

    int maxSeconds = 86400;
    Text* timeText = nullptr;
    Image* barTime = nullptr;
    double timeQuit = 0;
    Button* buttonBoost = nullptr;
    int secondsPerBoost = 14400;
    LocalDateTime shownAt;
    // Real time since shownAt, counted in UTC and only forward: a device clock set back, or a change of
    // the zone's offset, adds nothing to the bank.
    LocalDateTime::TickDuration elapsed{0};

    // The add button is pressable exactly while one more use stays within the ceiling.
    void CheckStatusButton();
    void UpSpeedBoost();
    // "4h:0m:0s".
    static std::string TimeText(int seconds);
    bool IsSetUp() const { return setUp; }
    // Whole seconds since shownAt, as the last frame saw them.
    long long ElapsedSeconds() const;

protected:
    void OnFirstActive() override;
    void OnFrame() override;

private:
    void RefreshElapsed();
    // A bank that has run dry owes nothing: it starts again from empty.
    void NeverBelowEmpty();

    bool setUp = false;
    std::int64_t lastReadingUtcTicks = 0;
};
