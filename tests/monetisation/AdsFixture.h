#pragma once

#include <memory>

#include "monetisation/AdsManager.h"
#include "monetisation/ScriptedAds.h"
#include "persistence/SavedGameFixture.h"
#include "platform/GameSettings.h"

// The real game on scripted ad SDKs (see ScriptedAds.h for how a test scripts an outcome).
class AdsFixture : public SavedGameFixture {
protected:
    ~AdsFixture() override {
        pointer.reset();
        session.reset();  // the game goes before the SDKs it holds
    }

    AdNetworks MakeAdNetworks() override {
        mediation = std::make_unique<ScriptedMediation>(callbacks);
        direct = std::make_unique<ScriptedDirect>(callbacks);
        consent = std::make_unique<ScriptedConsent>(callbacks);
        return {mediation.get(), direct.get(), consent.get()};
    }

    // The mediation SDK finishes starting, the player gives consent, and 3 s later every first load has
    // been asked for: mediation interstitial and rewarded, direct interstitial and rewarded.
    void BringAdsUp() {
        mediation->FinishInitializing();
        consent->AnswerUpdate();
        RunFrames(1);
        consent->AnswerForm();
        RunFrames(1);
        RunSeconds(3.1);
    }
    // A new game with its first floor running and both ad sources started.
    void StartGameWithAdsRunning() {
        StartGameWithFirstFloor();
        BringAdsUp();
    }

    // The returning player of StartReturningPlayer, with the ad sources up.
    void StartReturningPlayerWithAdsRunning() {
        StartReturningPlayer();
        BringAdsUp();
    }

    // Taps the object's centre once nothing lies over it there: a carrier flying past is let go by first.
    void TapOnceReachable(const SceneObject& target) {
        const auto centre = [&target] {
            const Vec3 at = target.WorldPosition();
            return Vec2{at.x, at.y};
        };
        ASSERT_TRUE(RunUntil([&] { return pointer->HitTest(centre()) == &target; }, 20)) << target.Name();
        pointer->TapObject(target);
    }

    static AdsManager& Ads() { return *AdsManager::In; }
    // The defaults the scene gives the ad units.
    static const GameSettings& Units() {
        static const GameSettings defaults;
        return defaults;
    }

    std::unique_ptr<ScriptedMediation> mediation;
    std::unique_ptr<ScriptedDirect> direct;
    std::unique_ptr<ScriptedConsent> consent;
};
