/*
 * Holds weak handles to the scene's tween players and steps the live ones each frame, dropping
 * lapsed handles only after the loop, since erasing shifts the indexes.
 */
#include "engine/TweenDriver.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/TweenPlayer.h"

TweenDriver& TweenDriver::Of(Scene& scene) {
    if (auto* driver = scene.FindComponent<TweenDriver>()) {
        return *driver;
    }
    return scene.CreateObject("Tweens").AddComponent<TweenDriver>();
}

void TweenDriver::Add(TweenPlayer& player) {
    players.push_back(player.GetHandle());
}

void TweenDriver::OnFrame() {
    const double seconds = Time().deltaTime;
    const std::int64_t frame = Time().frameCount;
    // By index: callbacks may add players.
    for (std::size_t i = 0; i < players.size(); ++i) {
        // A destroyed player can still be locked until it is freed, so its flag is checked too.
        if (const auto player = players[i].lock(); player && !(*player)->IsDestroyed()) {
            (*player)->Advance(seconds, frame);
        }
    }
    std::erase_if(players, [](const auto& player) { return player.expired(); });
}
