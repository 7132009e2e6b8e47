#pragma once

#include <string>

#include "engine/Component.h"

class Image;
class Text;

namespace Boosters {

class BoosterBase;

// The pop-up with a booster's icon and a description; its animator's "Show" trigger brings it in.
class UIBoosterInfoPanel : public Component {
public:
    static inline UIBoosterInfoPanel* instance = nullptr;

    Text* description = nullptr;
    Image* icon = nullptr;

    void ShowInfo(const BoosterBase& booster, const std::string& text);

protected:
    void OnCreate() override { instance = this; }
};

}  // namespace Boosters
