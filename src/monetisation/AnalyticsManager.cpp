/*
 * Sends named events to an attribution and an analytics service through timed tasks, each of which
 * sees to its service's start, waits and then sends. The static entry points work through In, set
 * in OnCreate, and send nothing while it is null. Milestones are looked up in the floor and level
 * tables and once-only events are checked against the preference store; both then go through
 * onDelaySendEvent, which starts one task for each service.
 */
#include "monetisation/AnalyticsManager.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "monetisation/AdsManager.h"
#include "platform/AnalyticsSdk.h"
#include "platform/AttributionSdk.h"
#include "platform/PreferenceStore.h"

namespace {

// The device parameters the analytics service may collect, in the order it is told them.
const std::vector<std::string> optInParameters{"ip_address", "advertising_id", "developer_device_id",
                                               "limit_ad_tracking", "referrer"};

}  // namespace

const std::map<int, std::string> AnalyticsManager::floorPairs{
    {6, "3RadK9Lp7X_floor6"},   {7, "Y2kTb6Hs1G_floor7"},   {8, "8MxPn3Zf0A_floor8"},
    {9, "6FyLg7Wd4C_floor9"},   {10, "1QaRb5Np9S_floor10"}, {11, "9HjKl2Vc8B_floor11"},
    {12, "7XfCd0Pm5Q_floor12"}, {15, "4GhJn1Zb6V_floor15"}, {18, "0AqWs3Pd9R_floor18"},
};

const std::map<int, std::string> AnalyticsManager::levelPairs{
    {20, "3RadK9Lp7X_lv20"}, {30, "Y2kTb6Hs1G_lv30"}, {40, "8MxPn3Zf0A_lv40"},
    {50, "6FyLg7Wd4C_lv50"}, {60, "1QaRb5Np9S_lv60"}, {70, "9HjKl2Vc8B_lv70"},
    {80, "7XfCd0Pm5Q_lv80"}, {90, "4GhJn1Zb6V_lv90"}, {100, "0AqWs3Pd9R_lv100"},
};

void AnalyticsManager::OnCreate() {
    In = this;
}

void AnalyticsManager::OnFirstActive() {
    StartTask(StartWingpostLater());
}

Task AnalyticsManager::StartWingpostLater() {
    co_await WaitSeconds(2);
    InitWingpostSDK();
}

// Does nothing once the service has been started or while no manager exists; in the second case
// the flag stays false, so a later call can still start it.
void AnalyticsManager::InitVellumSDK() {
    if (vellumInitialized || !In) {
        return;
    }
    AnalyticsInstance& analytics = In->GetScene().Analytics().InstanceFor(In->API_KEY);
    analytics.OptIn(optInParameters);
    analytics.Connect();
    vellumInitialized = true;
}

void AnalyticsManager::InitWingpostSDK() {
    AttributionSdk& attribution = GetScene().Attribution();
    attribution.Initialise(developerKey, "");
    attribution.Start();
    WingPostInitialized = true;
}

// The name is taken by value because the task outlives the call: a reference to the caller's
// string could dangle after the three-second wait.
Task AnalyticsManager::SendWingpostEvent(std::string name) {
    InitWingpostSDK();
    co_await WaitSeconds(3);
    if (WingPostInitialized) {
        GetScene().Attribution().SendEvent(name, {});
    }
}

Task AnalyticsManager::SendVellumEvent(std::string name) {
    if (!vellumInitialized) {
        InitVellumSDK();
    }
    co_await WaitSeconds(2.5);
    if (vellumInitialized) {
        GetScene().Analytics().InstanceFor(API_KEY).SendEvent(name);
    }
}

void AnalyticsManager::onWingpostEvent(const std::string& name) {
    Log::Error("onWingpostEvent " + name);
    if (!In) {
        return;
    }
    In->StartTask(In->SendWingpostEvent(name));
}

// The two tasks wait side by side, so the analytics event is due after 2.5 seconds and the
// attribution event after 3.
void AnalyticsManager::onDelaySendEvent(const std::string& name) {
    Log::Error("onDelaySendEvent " + name);
    StartTask(SendWingpostEvent(name));
    StartTask(SendVellumEvent(name));
}

void AnalyticsManager::onEvent(const std::string& name) {
    if (!In) {
        return;
    }
    PreferenceStore& store = In->GetScene().Preferences();
    // The event's name is itself the preference key, so it must differ from the keys other code
    // stores, such as "MusicOn" or "RatePressed": a positive number there would silence the event.
    if (store.GetInt(name) > 0) {
        return;
    }
    // Remembered before the sends start, so that it never goes twice.
    store.SetInt(name, 1);
    In->onDelaySendEvent(name);
}

// Only an exact match counts: 12 open floors send a milestone, 13 send none and 15 send the next.
// Nothing is remembered here, so calling again with the same number sends the milestone again.
void AnalyticsManager::SendMilestone(const std::map<int, std::string>& milestones, int reached) {
    const auto milestone = milestones.find(reached);
    if (In && milestone != milestones.end() && AdsManager::isVideoCountMeet(1)) {
        In->onDelaySendEvent(milestone->second);
    }
}

void AnalyticsManager::onNewFloorEvent(int openFloors) {
    SendMilestone(floorPairs, openFloors);
}

void AnalyticsManager::onNewEvent(int level) {
    SendMilestone(levelPairs, level);
}

void AnalyticsManager::onConversionDataSuccess(const std::string& conversionData) {
    LogAndParse("didReceiveConversionData", conversionData);
}

// An error text is logged but not parsed, unlike the payloads that go through LogAndParse.
void AnalyticsManager::onConversionDataFail(const std::string& error) {
    GetScene().Attribution().WriteLog("didReceiveConversionDataWithError", error);
}

void AnalyticsManager::onAppOpenAttribution(const std::string& attributionData) {
    LogAndParse("onAppOpenAttribution", attributionData);
}

void AnalyticsManager::onAppOpenAttributionFailure(const std::string& error) {
    GetScene().Attribution().WriteLog("onAppOpenAttributionFailure", error);
}

void AnalyticsManager::LogAndParse(const char* tag, const std::string& payload) {
    AttributionSdk& attribution = GetScene().Attribution();
    attribution.WriteLog(tag, payload);
    // Read as the service gives it; nothing of the game uses it yet.
    attribution.ParsePayload(payload);
}
