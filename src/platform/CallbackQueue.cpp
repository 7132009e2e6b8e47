/*
 * Swapping the lists first keeps calls posted during delivery for the next one.
 */
#include "platform/CallbackQueue.h"

void CallbackQueue::Deliver() {
    if (pending.empty()) {
        return;
    }
    delivering.swap(pending);
    for (std::function<void()>& call : delivering) {
        call();
    }
    delivering.clear();
}
