/*
 * Turns a press into an opened upgrade panel: it records the button, fills the panel's fields,
 * then lets the panel decide whether to open.
 */
#include "floor/CallUpdate.h"

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "floor/WorkerMachineryBehavior.h"
#include "game/GameManager.h"
#include "ui/SoundManager.h"
#include "ui/UIUpdateBehavior.h"

void CallUpdate::OnPointerDown() {
    GameManager& gm = *GameManager::GM;
    gm.pressedUpgradeButton = Object().GetComponent<Image>();
    if (Object().ChildCount() > 0) {
        if (auto* glow = Object().Child(0)->GetComponent<Animator>()) {
            glow->SetEnabled(false);
        }
    }
    UIUpdateBehavior::UB = panelUpdate;
    panelUpdate->nameUpdate = Object().Name();
    auto* machine = Object().GetComponent<WorkerMachineryBehavior>();
    if (panelUpdate->productImage) {
        // A floor shows its own product; a button without a machine shows the manager's sprite.
        panelUpdate->productImage->sprite = machine ? machine->spriteBox : gm.carForInicUpdatePanel;
    }
    panelUpdate->objectUpdate = &Object();
    // On refusal nothing is shown or played, but the fields set above stay.
    if (!panelUpdate->OpenUpdate()) {
        return;
    }
    panelUpdate->panelUpdate->SetActive(true);
    SoundManager::Instance->PlaySound(Sounds::OpenPanel);
}
