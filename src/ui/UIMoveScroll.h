#pragma once

#include "engine/Component.h"

class ScrollView;

// The scroll arrows: to the bottom (0) or the top (1) of the building.
class UIMoveScroll : public Component {
public:
    ScrollView* scroll = nullptr;

    void MoveScroll(int n);

protected:
    void OnFirstActive() override;
};
