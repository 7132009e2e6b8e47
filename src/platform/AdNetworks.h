#pragma once

class ConsentService;
class DirectAds;
class MediationAds;

// The ad and consent SDKs a scene runs with; a scene without them shows no ads.
struct AdNetworks {
    MediationAds* mediation = nullptr;
    DirectAds* direct = nullptr;
    ConsentService* consent = nullptr;
};
