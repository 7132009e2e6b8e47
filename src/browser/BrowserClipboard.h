#pragma once

#include <string>

#include "platform/Clipboard.h"

// The page's clipboard. A page may write the system's clipboard but read it only when the player
// pastes, so the game reads the last text copied or pasted on the page (Ctrl+V on it brings in
// what another program copied).
class BrowserClipboard : public Clipboard {
public:
    std::string GetText() const override;
    void SetText(const std::string& text) override;
};
