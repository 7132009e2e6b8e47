#pragma once

class AnalyticsSdk;
class AttributionSdk;
class Clipboard;
class LocalNotifications;
class DeviceScreen;
class SavedGames;
class UrlOpener;
struct SystemInfo;

// What the game asks of the device beyond time, storage and sound: the window gives the real ones,
// headless runs and tests ones that record.
struct DeviceServices {
    UrlOpener* urlOpener = nullptr;
    Clipboard* clipboard = nullptr;
    const DeviceScreen* screen = nullptr;
    const SystemInfo* system = nullptr;
    LocalNotifications* notifications = nullptr;
    AttributionSdk* attribution = nullptr;
    AnalyticsSdk* analytics = nullptr;
    SavedGames* savedGames = nullptr;
};
