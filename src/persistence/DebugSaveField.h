#pragma once

#include "engine/Component.h"

class Text;

// The text field of the debug save slots: it takes the saved record from the store or from the
// clipboard and gives its text to the clipboard, so a tester can carry a record between devices.
// Like the slots, it loads nothing into the game.
class DebugSaveField : public Component {
public:
    Text* field = nullptr;

    // The field shows the saved record ("Save") as the store holds it now.
    void ShowSavedRecord();
    void CopyToClipboard();
    void PasteFromClipboard();
};
