#pragma once

#include <string>

#include "platform/Clipboard.h"

// The desktop's clipboard through SDL.
class SdlClipboard : public Clipboard {
public:
    std::string GetText() const override;
    void SetText(const std::string& text) override;
};
