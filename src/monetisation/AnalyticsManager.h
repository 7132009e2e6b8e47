#pragma once

#include <string>

// The typed events, by value.
enum class AnalyticsEvent {
    x2BoostVideoWatched = 0,
    LevelUpVideoWatched = 1,
    OfflineEarningsVideoWatched = 2,
    OfflineEarningsGetCoinsWithoutVideo = 3,
    UnlockFloorVideo = 4,
    unlockFloorCoins = 5,
    FloorUpgraded = 6,
    LevelUp = 7,
    DeliveryUpgraded = 8,
    OfflineEarningsHUDOpen = 9,
    LevelUpHUDOpen = 10,
    X1Choosed = 11,
    X10Choosed = 12,
    X100Choosed = 13,
    MaxChoosed = 14,
    VideoBoosterUsedProductionSpeed = 15,
    VideoBoosterUsedProfitValue = 16,
    VideoBoosterUsedTruckDeliveryTime = 17,
};

// Reports the game's milestones. Until the analytics services come, events go nowhere.
class AnalyticsManager {
public:
    // The analytics service's one-time start, at the first launch.
    static void InitVellumSDK() {}
    // One attribution event per full-screen ad shown.
    static void onWingpostEvent(const std::string&) {}
    // A once-only event by name.
    static void onEvent(const std::string&) {}
    // A level milestone after each level-up.
    static void onNewEvent(int) {}
    // A floor milestone after each new floor.
    static void onNewFloorEvent(int) {}
    // A typed event, with or without its number.
    static void SendEvent(AnalyticsEvent, int = 0) {}
};
