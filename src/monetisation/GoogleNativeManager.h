#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ObjectTemplate.h"

// Holds the direct network's native-ad placement for the whole run. Nothing loads native ads into it yet:
// its ready flag stays false until something sets it.
class GoogleNativeManager : public Component {
public:
    static inline GoogleNativeManager* instance = nullptr;

    std::string NativePlacementID;
    ObjectTemplate nativeTemplateObject;

    ~GoogleNativeManager() override;

    static bool IsNativeReady() { return nativeReady; }
    static void SetNativeHasUsed() { nativeReady = false; }

protected:
    void OnCreate() override;

private:
    static inline bool nativeReady = false;
};
