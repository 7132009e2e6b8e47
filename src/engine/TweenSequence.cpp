#include "engine/TweenSequence.h"

#include <limits>
#include <utility>

#include "engine/Component.h"

namespace {
// Frame times add up with rounding: without a little slack, a step that ends exactly on a frame
// would end one frame late.
constexpr double kTimeSlack = 1e-9;
}  // namespace

TweenSequence& TweenSequence::Append(Tween tween) {
    steps.emplace_back(std::move(tween));
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(double seconds) {
    steps.emplace_back(Interval{seconds});
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    steps.emplace_back(std::move(callback));
    return *this;
}

bool TweenSequence::Ended() const {
    return killed || current == steps.size() || (owner && owner->IsDestroyed());
}

double TweenSequence::Length(const Step& step) {
    if (const auto* tween = std::get_if<Tween>(&step)) {
        return tween->Duration();
    }
    if (const auto* interval = std::get_if<Interval>(&step)) {
        return interval->seconds;
    }
    return 0;
}

void TweenSequence::Advance(double seconds) {
    if (advancing || Ended()) {
        return;
    }
    advancing = true;
    stepElapsed += seconds;
    while (!Ended()) {
        Step& step = steps[current];
        auto* tween = std::get_if<Tween>(&step);
        if (tween && !stepBegun) {
            tween->Begin();
        }
        stepBegun = true;
        const double length = Length(step);
        const bool finished = stepElapsed + kTimeSlack >= length;
        if (tween) {
            tween->ShowAt(finished ? length : stepElapsed);
        }
        if (!finished) {
            break;
        }
        const double rest = stepElapsed - length;
        stepElapsed = rest > kTimeSlack ? rest : 0;  // less than the slack is rounding, not time
        stepBegun = false;
        ++current;
        if (auto* callback = std::get_if<std::function<void()>>(&step); callback && *callback) {
            (*callback)();  // it may end, complete or kill this sequence, or play others
        }
    }
    advancing = false;
}

void TweenSequence::Complete() {
    stepElapsed = std::numeric_limits<double>::infinity();
    Advance(0);  // from a callback of its own, the running advance takes the endless time on
}
