#pragma once

#include "app/GameSession.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "game/GameManager.h"
#include "services/SilentAudioBackend.h"
#include "store/MemoryPreferenceStore.h"
#include "ui/UIChooseProduct.h"

inline constexpr double frame = 1.0 / 60;

// A game started as `simulate` starts one, on a store in memory and silent audio: floor 0 is
// designed as DONE offers it, which also sets the trucks going.
struct HeadlessGame {
    MemoryPreferenceStore preferences;
    ManualClock clock;
    SilentAudioBackend audio;
    GameSession session{preferences, clock, audio, {1}};

    HeadlessGame() {
        Log::SetStderrLevel(LogLevel::Error);
        session.Start();
        GameManager::GM->panelChooseItem->GetComponent<UIChooseProduct>()->FinishChoice();
    }
    void Step() {
        clock.Advance(frame);
        session.GetScene().AdvanceFrame(frame);
    }
};
