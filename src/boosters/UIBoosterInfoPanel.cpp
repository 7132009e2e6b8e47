/*
 * Fills the pop-up with the booster's icon and the caller's text, then triggers its animator;
 * without one, the content still changes.
 */
#include "boosters/UIBoosterInfoPanel.h"

#include "boosters/BoosterBase.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace Boosters {

void UIBoosterInfoPanel::ShowInfo(const BoosterBase& booster, const std::string& text) {
    description->text = text;
    icon->sprite = booster.iconSprite;
    if (auto* animator = Object().GetComponent<Animator>()) {
        animator->SetTrigger("Show");
    }
}

}  // namespace Boosters
