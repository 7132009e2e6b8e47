#pragma once

#include "engine/Component.h"

// Makes the debug save panel as large as the main canvas.
class UIFixSizeDebugSavePanel : public Component {
protected:
    void OnCreate() override;
};
