/*
 * Maps a tween's progress to the share covered, without clamping its input.
 */
#include "engine/Easing.h"

float Ease(Easing easing, float progress) {
    switch (easing) {
        case Easing::Linear:
            return progress;
        case Easing::OutQuad: {
            // Half the time covers three quarters of the way: 1 - 0.5 * 0.5 = 0.75.
            const float left = 1 - progress;
            return 1 - left * left;
        }
    }
    return progress;
}
