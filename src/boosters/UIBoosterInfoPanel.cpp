#include "boosters/UIBoosterInfoPanel.h"

#include "boosters/BoosterBase.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

namespace Boosters {

void UIBoosterInfoPanel::ShowInfo(const BoosterBase& booster, const std::string& text) {
    description->text = text;
    icon->sprite = booster.iconSprite;
    if (auto* animator = Object().GetComponent<Animator>()) {
        animator->SetTrigger("Show");
    }
}

}  // namespace Boosters
