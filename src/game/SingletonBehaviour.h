#pragma once

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"

// A component that must exist once: the first one created is In; a later one removes itself
// with an error and the game goes on with the first.
template <class T>
class SingletonBehaviour : public Component {
public:
    static inline T* In = nullptr;

protected:
    // A derived component with its own creation step calls this first and stops when it fails.
    bool RegisterSingleton() {
        if (In != nullptr && In != this) {
            GetScene().DestroyComponent(*this);
            Log::Error("An instance of this singleton already exists.");
            return false;
        }
        In = static_cast<T*>(this);
        return true;
    }
    void OnCreate() override { RegisterSingleton(); }
};
