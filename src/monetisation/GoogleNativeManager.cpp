/*
 * Keeps a single registered holder for the run: the first one created takes the place, and a later
 * one destroys its own object.
 */
#include "monetisation/GoogleNativeManager.h"

#include "engine/Scene.h"

GoogleNativeManager::~GoogleNativeManager() {
    // A destroyed duplicate must not clear the registered holder.
    if (instance == this) {
        instance = nullptr;
    }
}

void GoogleNativeManager::OnCreate() {
    if (instance && instance != this) {
        GetScene().Destroy(Object());  // one holder per run
        return;
    }
    instance = this;
    nativeReady = false;
}
