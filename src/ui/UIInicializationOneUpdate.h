#pragma once

#include "engine/Component.h"

// Writes the level of the upgrade named like its object on the button's label, once.
class UIInicializationOneUpdate : public Component {
protected:
    void OnFirstActive() override;
};
