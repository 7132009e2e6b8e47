/*
 * Keeps the bank as two numbers, closedSeconds and elapsed, whose difference is the time left.
 * OnFirstActive drains the time away and starts the count; each frame then advances elapsed,
 * publishes the rest in totalSecons and sets the trucks' speed from it. UpSpeedBoost raises
 * closedSeconds and leaves elapsed running.
 */
#include "boosters/UITimeBehaviorBoost.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/Economy.h"
#include "game/GameManager.h"
#include "persistence/SaveManager.h"

std::string UITimeBehaviorBoost::TimeText(int seconds) {
    // Hours are not wrapped into days: 3725 gives "1h:2m:5s" and 86400 gives "24h:0m:0s".
    return std::to_string(seconds / 3600) + "h:" + std::to_string(seconds % 3600 / 60) +
           "m:" + std::to_string(seconds % 60) + "s";
}

long long UITimeBehaviorBoost::ElapsedSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
}

void UITimeBehaviorBoost::RefreshElapsed() {
    const std::int64_t now = GetScene().GetClock().Now().utcTicks;
    // Summed in ticks, so the fractions of a second between frames are not lost. A reading that
    // goes back adds 0 but becomes the new starting point.
    elapsed += LocalDateTime::TickDuration{std::max<std::int64_t>(0, now - lastReadingUtcTicks)};
    lastReadingUtcTicks = now;
}

void UITimeBehaviorBoost::NeverBelowEmpty() {
    // With 14400 banked and 20000 elapsed, the bank rises to 20000, so the next use leaves its
    // full 14400.
    closedSeconds = static_cast<int>(std::max<long long>(closedSeconds, ElapsedSeconds()));
}

void UITimeBehaviorBoost::OnFirstActive() {
    shownAt = GetScene().GetClock().Now();
    elapsed = LocalDateTime::TickDuration{0};
    lastReadingUtcTicks = shownAt.utcTicks;
    timeQuit = std::chrono::duration<double>(SaveManager::SM->timeDifference).count();
    // The time the game was closed drains the bank, down to empty: it never leaves a debt that would
    // swallow the next uses (a new game counts its closed time from year 1), and a clock set back
    // since the last save adds nothing.
    const double drained = std::trunc(std::max(0.0, timeQuit));
    // Subtracted as doubles because centuries of closed time, in seconds, would overflow an int.
    closedSeconds = static_cast<int>(std::max(0.0, static_cast<double>(closedSeconds) - drained));
    setUp = true;
}

void UITimeBehaviorBoost::OnFrame() {
    RefreshElapsed();
    const long long remaining = std::clamp<long long>(closedSeconds - ElapsedSeconds(), 0, maxSeconds);
    totalSecons = static_cast<int>(remaining);
    GameManager::GM->speedBoost = remaining == 0 ? 1.0f : static_cast<float>(Economy::Current().turbo.multiplier);
    barTime->SetFillAmount(static_cast<float>(remaining) / static_cast<float>(maxSeconds));
    timeText->text = TimeText(totalSecons);
}

void UITimeBehaviorBoost::CheckStatusButton() {
    buttonBoost->SetInteractable(closedSeconds - ElapsedSeconds() < maxSeconds - secondsPerBoost);
}

void UITimeBehaviorBoost::UpSpeedBoost() {
    if (setUp) {
        // A hidden bank's count may be stale; without this, the time spent hidden would be taken
        // from the new use on the next frame.
        RefreshElapsed();
        NeverBelowEmpty();
    }
    closedSeconds += secondsPerBoost;
    CheckStatusButton();
}
