#pragma once

#include <utility>

#include "platform/DeviceServices.h"
#include "platform/SystemInfo.h"
#include "services/FixedScreen.h"
#include "services/LocalAnalyticsSdk.h"
#include "services/LocalAttributionSdk.h"
#include "services/MemoryClipboard.h"
#include "services/NoSavedGames.h"
#include "services/RecordingNotifications.h"
#include "services/RecordingUrlOpener.h"
#include "store/EventsFile.h"

class Clock;

// The device of a headless run: URLs and reminders are recorded, the clipboard is the run's own, the
// screen is the canvas's size with no notch, the outside services write their events to memory, and
// the game is kept nowhere else.
class HeadlessDevice {
public:
    static constexpr int screenWidth = 480;
    static constexpr int screenHeight = 854;

    HeadlessDevice(const Clock& clock, SystemInfo reported)
        : system(std::move(reported)), events(clock), attribution(events), analytics(events) {}
    HeadlessDevice(const HeadlessDevice&) = delete;
    HeadlessDevice& operator=(const HeadlessDevice&) = delete;

    // The given services, with this device's own for each one not given.
    DeviceServices Complete(DeviceServices given) {
        given.urlOpener = given.urlOpener ? given.urlOpener : &urlOpener;
        given.clipboard = given.clipboard ? given.clipboard : &clipboard;
        given.screen = given.screen ? given.screen : &screen;
        given.system = given.system ? given.system : &system;
        given.notifications = given.notifications ? given.notifications : &notifications;
        given.attribution = given.attribution ? given.attribution : &attribution;
        given.analytics = given.analytics ? given.analytics : &analytics;
        given.savedGames = given.savedGames ? given.savedGames : &savedGames;
        return given;
    }

    RecordingUrlOpener urlOpener;
    MemoryClipboard clipboard;
    FixedScreen screen{screenWidth, screenHeight};
    SystemInfo system;
    RecordingNotifications notifications;
    EventsFile events;
    LocalAttributionSdk attribution;
    LocalAnalyticsSdk analytics;
    NoSavedGames savedGames;
};
