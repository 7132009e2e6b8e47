#pragma once

#include <string>
#include <vector>

#include "engine/TextAlignment.h"
#include "platform/Vector.h"

// The immediate-mode pass: components draw labels in their OnGui hook, in canvas pixels from
// the top left; the list is emptied before every pass.
class Gui {
public:
    struct Label {
        Vec2 position;
        Vec2 size;
        std::string text;
        int fontSize = 14;
        Color color = Colors::White;
        TextAlignment alignment = TextAlignment::Left;  // across the rectangle; the text starts at its top
    };

    void AddLabel(Label label) { labels.push_back(std::move(label)); }
    const std::vector<Label>& Labels() const { return labels; }
    void Clear() { labels.clear(); }

private:
    std::vector<Label> labels;
};
