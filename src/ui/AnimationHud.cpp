/*
 * Starts a half-second flight for every record at once; whichever flight ends first already sets
 * all the bars back to full size, not just its own.
 */
#include "ui/AnimationHud.h"

#include "engine/SceneObject.h"
#include "ui/GameAnims.h"

void AnimationHud::MoveUpgrade() {
    for (const AnimationData& flight : animationsData) {
        GameAnims::moveLabelAnimation(flight.flyTemplate, *flight.parent, *flight.gemBar,
                                      flight.startPos->localPosition, flight.endPos->localPosition, 0.5f,
                                      [this] { ResetGemBars(); });
    }
}

void AnimationHud::ResetGemBars() {
    for (const AnimationData& flight : animationsData) {
        flight.gemBar->localScale = {1, 1, 1};
    }
}
