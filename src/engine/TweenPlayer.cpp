/*
 * Keeps the running sequences of one object and steps them when the driver calls. Their callbacks
 * can come back into Play, so the loops that run callbacks go by index, and entries are erased
 * only while busy is 0. Ended sequences can therefore linger in the list, and PlayingCount leaves
 * them out.
 */
#include "engine/TweenPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TweenDriver.h"

TweenPlayer& TweenPlayer::Of(SceneObject& object) {
    if (auto* player = object.GetComponent<TweenPlayer>()) {
        return *player;
    }
    auto& added = object.AddComponent<TweenPlayer>();
    // Registered only where the player is made: a second entry in the driver would advance it
    // twice a frame.
    TweenDriver::Of(object.GetScene()).Add(added);
    return added;
}

SceneObject* TweenPlayer::Resolve(const Handle& handle) {
    const std::shared_ptr<TweenPlayer* const> player = handle.lock();
    if (!player || (*player)->IsDestroyed()) {
        return nullptr;
    }
    return &(*player)->Object();
}

void TweenPlayer::Play(TweenSequence sequence, std::string id) {
    if (IsDestroyed()) {
        return;
    }
    // Counts may follow each other with no frame between them: what has ended goes now.
    SweepEnded();
    ++busy;
    if (!id.empty()) {
        // By index: completing runs callbacks, which may play more.
        for (std::size_t i = 0; i < playing.size(); ++i) {
            if (playing[i].id == id) {
                playing[i].sequence->Complete();
            }
        }
    }
    auto owned = std::make_unique<TweenSequence>(std::move(sequence));
    TweenSequence& started = *owned;
    started.owner = this;
    playing.push_back({std::move(owned), std::move(id), GetScene().Time().frameCount});
    // A step of no time runs the leading steps of no length and lets a tween that comes next take
    // its start value now; the start frame stored above keeps this frame's time from being added.
    started.Advance(0);
    --busy;
}

void TweenPlayer::Play(Tween tween) {
    TweenSequence sequence;
    sequence.Append(std::move(tween));
    Play(std::move(sequence));
}

void TweenPlayer::Kill() {
    for (const Playing& entry : playing) {
        // Only marks the sequence; erasing here could pull it from under a callback that called
        // Kill.
        entry.sequence->Kill();
    }
}

std::size_t TweenPlayer::PlayingCount() const {
    return static_cast<std::size_t>(
        std::count_if(playing.begin(), playing.end(), [](const Playing& entry) { return !entry.sequence->Ended(); }));
}

void TweenPlayer::Advance(double seconds, std::int64_t frame) {
    ++busy;
    // By index: callbacks may play more on this object.
    for (std::size_t i = 0; i < playing.size(); ++i) {
        if (playing[i].startFrame < frame) {
            playing[i].sequence->Advance(seconds);
        }
    }
    --busy;
    SweepEnded();
}

void TweenPlayer::SweepEnded() {
    if (busy == 0) {
        std::erase_if(playing, [](const Playing& entry) { return entry.sequence->Ended(); });
    }
}
