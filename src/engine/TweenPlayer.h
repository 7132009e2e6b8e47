#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TweenSequence.h"

class SceneObject;

// The sequences that animate an object, kept on the object so that they end with it: once the
// object is destroyed they stop at once and go with it at the end of the frame. They play on
// while the object is hidden (a count or a fade on a closed panel still ends where it should),
// moved on by the scene's tween driver with the scaled frame time.
class TweenPlayer : public Component {
public:
    // A reference to a player's object that lapses when the object is destroyed.
    using Handle = std::weak_ptr<TweenPlayer* const>;

    // The object's player, added on first use.
    static TweenPlayer& Of(SceneObject& object);
    // The object behind a handle, or nullptr once it is destroyed.
    static SceneObject* Resolve(const Handle& handle);

    Handle GetHandle() const { return self; }

    // Plays from the next frame on; steps of no length at the start happen at once. A sequence
    // with an id takes over from a playing one of that id, which first completes, so two never
    // write the same thing in turn.
    void Play(TweenSequence sequence, std::string id = {});
    void Play(Tween tween);
    // Stops every sequence where it is; what is left of them never runs.
    void Kill();
    std::size_t PlayingCount() const;

private:
    friend class TweenDriver;

    struct Playing {
        std::unique_ptr<TweenSequence> sequence;  // stays put while the list grows under its callbacks
        std::string id;
        std::int64_t startFrame;
    };

    void Advance(double seconds, std::int64_t frame);
    // Drops the sequences that have ended, unless one of them may be running a callback now.
    void SweepEnded();

    std::shared_ptr<TweenPlayer* const> self = std::make_shared<TweenPlayer* const>(this);
    std::vector<Playing> playing;
    int busy = 0;  // within Advance or Play, whose callbacks may play more
};
