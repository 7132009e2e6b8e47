/*
 * Animates one value of an object by reading it once at the start and then computing each shown
 * value from the elapsed time, so rounding does not build up from frame to frame. Begin has to run
 * before ShowAt, because both the eased and the punch path build on the start value it stores. The
 * property decides which field is read and written, and a Vec3 carries it in either case. The
 * object is looked up anew on each call, so a tween whose object is gone does nothing.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/TweenPlayer.h"

// Making a tween adds a player to an object that has none, even if the tween is never played,
// because the handle comes from the player.
Tween::Tween(Property animated, SceneObject& object, Vec3 end, double seconds)
    : property(animated), target(TweenPlayer::Of(object).GetHandle()), to(end), duration(seconds) {}

Tween Tween::Scale(SceneObject& target, Vec3 to, double duration) {
    return Tween(Property::Scale, target, to, duration);
}

Tween Tween::Move(SceneObject& target, Vec3 to, double duration) {
    return Tween(Property::Position, target, to, duration);
}

Tween Tween::PunchScale(SceneObject& target, Vec3 punch, double duration, int vibrato, float elasticity) {
    Tween tween(Property::PunchScale, target, punch, duration);
    tween.vibrato = vibrato;
    tween.elasticity = elasticity;
    return tween;
}

Tween Tween::Fade(Image& target, float alpha, double duration) {
    Tween tween(Property::ImageAlpha, target.Object(), {alpha, 0, 0}, duration);
    tween.image = &target;
    return tween;
}

Tween Tween::Fade(Text& target, float alpha, double duration) {
    Tween tween(Property::TextAlpha, target.Object(), {alpha, 0, 0}, duration);
    tween.text = &target;
    return tween;
}

void Tween::Begin() {
    if (const SceneObject* object = TweenPlayer::Resolve(target)) {
        from = Read(*object);
    }
}

void Tween::ShowAt(double elapsed) {
    SceneObject* object = TweenPlayer::Resolve(target);
    if (!object) {
        return;
    }
    // A duration of zero or less goes straight to the end and avoids the division; past the
    // duration, progress stays at 1.
    const float progress = duration > 0 ? static_cast<float>(std::min(elapsed / duration, 1.0)) : 1.0f;
    if (property == Property::PunchScale) {
        Write(*object, from + PunchOffset(progress));
        return;
    }
    // Weighing both ends, rather than adding a share of the way, lands on each of them exactly.
    const float share = Ease(easing, progress);
    Write(*object, from * (1 - share) + to * share);
}

Vec3 Tween::Read(const SceneObject& object) const {
    switch (property) {
        case Property::Scale:
        case Property::PunchScale:
            return object.localScale;
        case Property::Position:
            return object.localPosition;
        case Property::ImageAlpha:
            return {image->color.a, 0, 0};
        case Property::TextAlpha:
            return {text->color.a, 0, 0};
    }
    return {};
}

void Tween::Write(SceneObject& object, Vec3 value) const {
    switch (property) {
        case Property::Scale:
        case Property::PunchScale:
            object.localScale = value;
            break;
        case Property::Position:
            object.localPosition = value;
            break;
        case Property::ImageAlpha:
            image->color.a = value.x;
            break;
        case Property::TextAlpha:
            text->color.a = value.x;
            break;
    }
}

Vec3 Tween::PunchOffset(float progress) const {
    // Half-waves of a sine, the backward ones shortened by the elasticity, under an envelope that
    // shrinks to nothing at the end.
    const double swings = vibrato * duration;
    // A vibrato of 10 over 0.4 seconds gives 4 half-waves. At progress 0.125 the wave is 1 and the
    // offset 0.875 of the punch; at 0.375 it is -1, giving 0.625 of the punch backwards, times the
    // elasticity.
    float wave = static_cast<float>(std::sin(std::numbers::pi * swings * progress));
    if (wave < 0) {
        wave *= elasticity;
    }
    return to * ((1 - progress) * wave);
}
