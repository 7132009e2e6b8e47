/*
 * Checks the debug panel's four text slots and its sizing, reaching the panel through its DS
 * pointer or by name once the game has started.
 */
#include "persistence/DebugSavePanel.h"

#include <gtest/gtest.h>

#include "engine/Text.h"
#include "scene/GameFixture.h"

namespace {

class DebugSavePanelTest : public GameFixture {};

TEST_F(DebugSavePanelTest, EachSlotShowsOnlyTheTextItIsGiven) {
    StartGame();
    DebugSavePanel& panel = *DebugSavePanel::DS;
    panel.PutSave1("one");
    panel.PutSave2("two");
    panel.PutSave3("three");
    panel.PutSave4("four");
    // Slot two is written again to show that an empty text replaces the old one and leaves the
    // others alone.
    panel.PutSave2("");
    EXPECT_EQ(panel.save1->text, "one");
    EXPECT_EQ(panel.save2->text, "");
    EXPECT_EQ(panel.save3->text, "three");
    EXPECT_EQ(panel.save4->text, "four");
}

TEST_F(DebugSavePanelTest, ThePanelTakesTheSizeOfTheCanvasWhenFirstShown) {
    StartGame();
    Find("Canvas").size = {500, 900};
    Find("DebugSavePanel").SetActive(true);
    EXPECT_EQ(Find("DebugSavePanel").size.x, 500);
    EXPECT_EQ(Find("DebugSavePanel").size.y, 900);
}

}  // namespace
