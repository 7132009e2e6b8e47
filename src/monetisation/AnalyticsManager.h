#pragma once

#include <string>

// Reports the game's milestones. Until the analytics services come, events go nowhere.
class AnalyticsManager {
public:
    // A once-only event by name.
    static void onEvent(const std::string&) {}
    // A level milestone after each level-up.
    static void onNewEvent(int) {}
};
