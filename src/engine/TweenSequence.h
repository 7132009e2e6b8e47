#pragma once

#include <cstddef>
#include <functional>
#include <variant>
#include <vector>

#include "engine/Tween.h"

class Component;

// Steps played one after the other: tweens, waits and callbacks. Time is carried across steps, so
// a step that ends within a frame hands the rest of the frame to the next one; a step of no length
// passes at once.
class TweenSequence {
public:
    TweenSequence& Append(Tween tween);
    TweenSequence& AppendInterval(double seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);

    // Moves the sequence on by this many seconds.
    void Advance(double seconds);
    // Plays every step left at once: the tweens end on their end values and the callbacks run.
    // Asked from one of its own callbacks, it does so as soon as that callback returns.
    void Complete();
    // Stops where it is; what is left never runs.
    void Kill() { killed = true; }
    bool Ended() const;

private:
    friend class TweenPlayer;

    struct Interval {
        double seconds;
    };
    using Step = std::variant<Tween, Interval, std::function<void()>>;

    static double Length(const Step& step);

    std::vector<Step> steps;
    std::size_t current = 0;
    double stepElapsed = 0;  // time given to the current step, carried on to the next when it ends
    bool stepBegun = false;
    bool advancing = false;
    bool killed = false;
    const Component* owner = nullptr;  // the player that plays it: once destroyed, nothing more runs
};
