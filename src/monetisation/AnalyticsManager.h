#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Task.h"

// The typed events, by value.
enum class AnalyticsEvent : std::int32_t {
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

// Reports the game's events to the attribution and the analytics services: one attribution event per
// full-screen ad shown, and for a player who qualifies (enough ads seen, long enough since install)
// the floor and level milestones and the once-only floor and level events. Each send is a timed task
// of its own; one still waiting when the game quits is lost.
class AnalyticsManager : public Component {
public:
    static inline AnalyticsManager* In = nullptr;
    static inline bool vellumInitialized = false;
    static inline bool WingPostInitialized = false;
    // Milestone names by open-floor count and by level.
    static const std::map<int, std::string> floorPairs;
    static const std::map<int, std::string> levelPairs;

    // The analytics service's API key and the attribution service's developer key, settings of the build.
    std::string API_KEY;
    std::string developerKey;

    // Starts the analytics service, once a run.
    static void InitVellumSDK();
    // Starts the attribution service, each time it is called.
    void InitWingpostSDK();
    // An event to the attribution service only.
    static void onWingpostEvent(const std::string& name);
    // An event to both services.
    void onDelaySendEvent(const std::string& name);
    // An event to both services the first time ever it is asked for; the preference store remembers it.
    static void onEvent(const std::string& name);
    // The milestone of this many open floors, if there is one and the player qualifies.
    static void onNewFloorEvent(int openFloors);
    // The milestone of this level, if there is one and the player qualifies.
    static void onNewEvent(int level);
    // The typed events report nothing yet.
    static void SendEvent(AnalyticsEvent) {}
    static void SendEvent(AnalyticsEvent, int) {}
    void OnClick_SendEvent(const std::string&) {}

    // The attribution service's callbacks: each logs its payload.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

protected:
    void OnCreate() override;
    void OnFirstActive() override;

private:
    Task StartWingpostLater();
    Task SendWingpostEvent(std::string name);
    Task SendVellumEvent(std::string name);
    static void SendMilestone(const std::map<int, std::string>& milestones, int reached);
    void LogAndParse(const char* tag, const std::string& payload);
};
