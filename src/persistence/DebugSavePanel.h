#pragma once

#include <string>

#include "engine/Component.h"

class Text;

// Four text slots where testers look at saved-game strings; it stores and loads nothing.
class DebugSavePanel : public Component {
public:
    static inline DebugSavePanel* DS = nullptr;

    Text* save1 = nullptr;
    Text* save2 = nullptr;
    Text* save3 = nullptr;
    Text* save4 = nullptr;

    void PutSave1(const std::string& text);
    void PutSave2(const std::string& text);
    void PutSave3(const std::string& text);
    void PutSave4(const std::string& text);
};
