#pragma once

#include <algorithm>

#include "engine/Component.h"
#include "platform/Assets.h"
#include "platform/Vector.h"

// How an image fills its rectangle: whole, or a part of it from the left, as bars do.
enum class ImageFill { Simple, Horizontal, Vertical };

// A picture drawn in its object's rectangle, tinted by its colour.
class Image : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color = Colors::White;
    ImageFill fillMethod = ImageFill::Simple;

    float FillAmount() const { return fillAmount; }
    // A bar cannot show more than full nor less than empty.
    void SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

private:
    float fillAmount = 1;
};
