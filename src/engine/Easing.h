#pragma once

// How a tween spends its duration: the share of the way covered at each share of the time.
enum class Easing {
    Linear,
    OutQuad,  // starts fast and slows to a gentle stop
};

// The easing of every tween that sets none. A pop-up or a flight that starts at once and settles
// softly feels responsive to a tap, which is why tween libraries commonly default to an ease-out;
// the quadratic one is the mildest of them.
inline constexpr Easing kDefaultEasing = Easing::OutQuad;

// The share of the way covered at this progress (0 to 1): exactly 0 at 0 and exactly 1 at 1.
float Ease(Easing easing, float progress);
