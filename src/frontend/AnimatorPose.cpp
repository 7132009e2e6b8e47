#include "frontend/AnimatorPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float tau = 2 * std::numbers::pi_v<float>;

// 0 to 1 and back, smoothly, once per period.
float Wave(float time, float period) {
    return 0.5f - 0.5f * std::cos(tau * time / period);
}

// The machine's press: squashed, then stretched a little, then still again.
AnimatorPose Press(float t) {
    AnimatorPose pose;
    pose.pivotY = 1;
    constexpr float length = 0.45f;
    if (t < length) {
        const float k = t / length;
        const float bounce = std::sin(k * tau * 0.75f) * (1 - k);
        pose.scaleY = 1 - 0.12f * bounce;
        pose.scaleX = 1 + 0.06f * bounce;
    }
    return pose;
}

// The packer stamps once a second of its time: a quick fall, a hold, a slow return.
AnimatorPose Stamp(float t) {
    AnimatorPose pose;
    const float k = t - std::floor(t);
    if (k < 0.12f) {
        pose.slide = k / 0.12f;
    } else if (k < 0.25f) {
        pose.slide = 1;
    } else if (k < 0.55f) {
        pose.slide = 1 - (k - 0.25f) / 0.3f;
    }
    return pose;
}

// The manager raises his arm and waves for a moment when the truck arrives, hopping once; waiting,
// he stands still (a turned or resized picture costs many plain ones to draw).
AnimatorPose Greet(float t) {
    AnimatorPose pose;
    pose.pivotY = 1;
    constexpr float length = 1.6f;
    if (t < length) {
        const float raised = std::min({1.0f, t / 0.2f, (length - t) / 0.25f});
        pose.swing = raised * (0.85f + 0.15f * std::sin(t * tau * 2.5f));
        pose.liftY = 0.06f * std::max(0.0f, std::sin(std::min(t, 0.5f) * tau));
    }
    return pose;
}

// The booster pop-up: it springs in, stays a few seconds and shrinks away; before and after, it is gone.
AnimatorPose BoosterInfo(float t) {
    AnimatorPose pose;
    constexpr float grow = 0.25f;
    constexpr float leaveAt = 3.4f;
    constexpr float leave = 0.25f;
    float scale = 0;
    if (t < grow) {
        const float k = t / grow;
        scale = 0.4f + 0.6f * k + 0.25f * std::sin(k * tau / 2);  // overshoots a little, then settles
    } else if (t < leaveAt) {
        scale = 1;
    } else if (t < leaveAt + leave) {
        scale = 1 - (t - leaveAt) / leave;
    }
    pose.scaleX = pose.scaleY = scale;
    return pose;
}

}  // namespace

AnimatorPose AnimatorPose::Of(std::string_view state, float t) {
    AnimatorPose pose;
    if (state == "Machinery") {
        return Press(t);
    }
    if (state == "Packer") {
        return Stamp(t);
    }
    if (state == "Conveyor") {
        pose.scroll = t * 40;
    } else if (state == "Drive") {
        pose.liftY = 0.012f * std::abs(std::sin(t * 14));
    } else if (state == "Manager") {
        return Greet(t);
    } else if (state == "Glow") {
        // It breathes in brightness only: a glow that grew and shrank would be redrawn at every size.
        pose.alpha = 0.45f + 0.55f * Wave(t, 1.1f);
    } else if (state == "Point") {
        // The hand taps towards what it points at.
        const float k = Wave(t, 0.9f);
        pose.liftY = 0.18f * k;
        pose.scaleX = pose.scaleY = 1 - 0.06f * (1 - k);
    } else if (state == "Rush") {
        // A box sped up on the lift: drawn out upwards behind it as it falls.
        pose.pivotY = 1;
        pose.scaleX = 0.88f;
        pose.scaleY = 1.3f;
    } else if (state == "Bounce") {
        // A pressed button gives way, springs back past its size and settles.
        constexpr float length = 0.35f;
        if (t < length) {
            const float k = t / length;
            pose.scaleX = pose.scaleY = 1 - 0.12f * std::sin(k * 3 * std::numbers::pi_v<float>) * (1 - k);
        }
    } else if (state == "Pulse") {
        pose.scaleX = pose.scaleY = 1 + 0.09f * Wave(t, 0.8f);
    } else if (state == "Drone") {
        // Rotors a blur of turns, the whole drone hovering gently.
        pose.spin = t * 26;
        pose.liftY = 0.05f * std::sin(t * tau * 0.7f);
    } else if (state == "BoxWings") {
        // The box rises as its wings beat down.
        pose.swing = std::sin(t * tau * 2.4f);
        pose.liftY = 0.06f * std::sin(t * tau * 2.4f + 1.2f);
    } else if (state == "Wheels") {
        pose.alpha = 0.6f + 0.4f * Wave(t, 0.16f);
        pose.scaleX = 1 + 0.08f * Wave(t, 0.23f);
    } else if (state == "InfoShow") {
        return BoosterInfo(t);
    } else if (state == "InfoHidden") {
        pose.scaleX = pose.scaleY = 0;
    }
    return pose;
}
