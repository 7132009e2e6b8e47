#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/DirectAds.h"
#include "platform/GameSettings.h"
#include "services/HouseAdInventory.h"
#include "services/HouseAdScreen.h"

// The direct ad network of the local house-ad service: an inventory of its own, apart from mediation's, so
// the game's preference for it and its fallback on mediation show in play. Its ad objects are used once.
class LocalDirectAds : public DirectAds {
public:
    LocalDirectAds(CallbackQueue& queue, const GameSettings& settings, HouseAdScreen& screen, std::uint64_t seed);

    void Advance(double seconds) { inventory.Advance(seconds); }

    std::unique_ptr<DirectBannerView> CreateBannerView(const std::string& unit, AdSize size,
                                                       AdPosition position) override;
    AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const override;

protected:
    void BeginInterstitialLoad(const std::string& unit, const AdRequest& request,
                               LoadCallback<DirectInterstitialAd> done) override;
    void BeginRewardedLoad(const std::string& unit, const AdRequest& request,
                           LoadCallback<DirectRewardedAd> done) override;

private:
    CallbackQueue& callbacks;
    const GameSettings& settings;
    HouseAdScreen& screen;
    HouseAdInventory inventory;
};
