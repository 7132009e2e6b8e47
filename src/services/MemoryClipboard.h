#pragma once

#include <string>

#include "platform/Clipboard.h"

// A clipboard of the run's own, for headless runs and tests.
class MemoryClipboard : public Clipboard {
public:
    std::string GetText() const override { return text; }
    void SetText(const std::string& value) override { text = value; }

private:
    std::string text;
};
