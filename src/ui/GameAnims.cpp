#include "ui/GameAnims.h"

#include <utility>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/TweenPlayer.h"
#include "format/NumberSystem.h"

namespace {
// A count asked for before any frame has passed, or while time stands still, steps at the
// game's 60 frames a second: with no time per step it would never reach its end.
constexpr double kFallbackFrameSeconds = 1.0 / 60;
// A new count on a label takes over from the one it shows.
constexpr const char* kCountId = "count";
}  // namespace

void GameAnims::moveLabelAnimation(const ObjectTemplate& flyTemplate, SceneObject& parent, SceneObject& punchTarget,
                                   Vec3 start, Vec3 end, float duration, std::function<void()> onComplete) {
    SceneObject& copy = parent.GetScene().Instantiate(flyTemplate, &parent);
    copy.localScale = {0, 0, 0};
    copy.localPosition = start;
    copy.SetActive(true);

    TweenSequence flight;
    flight.Append(Tween::Scale(copy, {1, 1, 1}, 0.1))
        .Append(Tween::Move(copy, end, duration))
        .Append(Tween::Scale(copy, {0, 0, 0}, 0.1))
        .Append(Tween::PunchScale(punchTarget, {0.2f, 0.2f, 0.2f}, 0.25, 15, 1))
        .AppendCallback([&copy, done = std::move(onComplete)] {
            copy.GetScene().Destroy(copy);
            if (done) {
                done();
            }
        });
    TweenPlayer::Of(copy).Play(std::move(flight));
}

void GameAnims::lerpTextLabel(Text& label, double from, double to, float duration, std::function<void()> onComplete) {
    const double frameTime = label.GetScene().Time().deltaTime;
    const double step = frameTime > 0 ? frameTime : kFallbackFrameSeconds;

    // Built whole now, one value a frame. The factor is the elapsed time in seconds, as the
    // counts run for 1 second; the last value may pass the end by less than a frame's worth.
    TweenSequence count;
    for (double elapsed = 0; elapsed < duration;) {
        elapsed += step;
        const double value = (to - from) * elapsed + from;
        count.AppendInterval(step).AppendCallback([&label, value] { label.text = NumberSystem::Output(value); });
    }
    count.AppendInterval(step).AppendCallback([&label, to, done = std::move(onComplete)] {
        label.text = NumberSystem::Output(to);
        if (done) {
            done();
        }
    });
    TweenPlayer::Of(label.Object()).Play(std::move(count), kCountId);
}
