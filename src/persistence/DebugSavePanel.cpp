/*
 * Each call replaces one slot's whole text through its pointer, so that slot must be set
 * beforehand.
 */
#include "persistence/DebugSavePanel.h"

#include "engine/Text.h"

void DebugSavePanel::PutSave1(const std::string& text) { save1->text = text; }
void DebugSavePanel::PutSave2(const std::string& text) { save2->text = text; }
void DebugSavePanel::PutSave3(const std::string& text) { save3->text = text; }
void DebugSavePanel::PutSave4(const std::string& text) { save4->text = text; }
