/*
 * Builds the test panel, the save slots panel it opens, and the link between the top bar and the
 * screen's safe area. The test panel is reached from the settings footer, where presses on the
 * version and the dots go to an OpenTestPanel component. Its buttons call small components with an
 * index, an amount or a method pointer. In the slots panel one text field is the shared state:
 * buttons fill or copy it, and each PUT button passes its text to a slot.
 */
#include "scene/SceneBuilder.h"

#include "format/NumberSystem.h"
#include "game/UIGetLvl.h"
#include "monetisation/RateMe.h"
#include "persistence/DebugSaveField.h"
#include "persistence/DebugSavePanel.h"
#include "persistence/UIFixSizeDebugSavePanel.h"
#include "platform/GameSettings.h"
#include "ui/CanvasFit.h"
#include "ui/FPSDisplay.h"
#include "ui/OpenTestPanel.h"
#include "ui/TopSafeArea.h"
#include "ui/UIGetCoins.h"

using namespace GameLayout;

// Needs a settings card that already holds the "Version" label, and rateMe and gm already set.
void SceneBuilder::BuildTestPanel(SceneObject& settingsCard) {
    SceneObject& panel = Panel(*canvas, "PanelTest");
    SceneObject& card = Rect(panel, "Card", {0, 0}, {460, 700});
    AddImage(card, "PanelCard");
    Label(card, "Title", {0, 282}, {320, 46}, "TEST PANEL", 32, cream);
    SceneObject& close = Rect(card, "Close", {200, 322}, {52, 52});
    AddButton(close, "CloseButton").onClick.push_back([&panel] { panel.SetActive(false); });

    // The lock sits in the settings panel's footer: the version clears the digits entered, and the three
    // faint dots after it are the digits 1, 2 and 3. A player sees a version number and some dots.
    auto& lock = settingsCard.AddComponent<OpenTestPanel>();
    lock.testPanel = &panel;
    lock.password = scene.Settings().testPanelCode;
    SceneObject& version = *settingsCard.FindChild("Version");
    // The button is added to the label itself, so the version looks like plain text and still
    // takes presses.
    version.AddComponent<Button>().onClick.push_back([&lock] { lock.OnClick_ResetInputPass(); });
    // The order matters: entry 0 belongs to Dot1, entry 1 to Dot2 and entry 2 to Dot3.
    void (OpenTestPanel::*digits[])() = {&OpenTestPanel::OnClick_Btn1, &OpenTestPanel::OnClick_Btn2,
                                         &OpenTestPanel::OnClick_Btn3};
    // The dots are centred at 20, 60 and 100, level with the version. The label ends at x 0 and
    // the first dot starts at 2, so a press on one does not land on the other.
    for (int digit = 0; digit < 3; ++digit) {
        SceneObject& dot = Rect(settingsCard, "Dot" + std::to_string(digit + 1),
                                {20 + 40.0f * static_cast<float>(digit), version.localPosition.y}, {36, 36});
        // Copies the method pointer, since the table and the counter end with this function.
        AddButton(dot, "SecretDot").onClick.push_back([&lock, handler = digits[digit]] { (lock.*handler)(); });
    }

    const auto caption = [&](std::string name, float y, std::string text) {
        Label(card, std::move(name), {0, y}, {400, 28}, std::move(text), 20, gold);
    };

    caption("CoinsCaption", 222, "COINS");
    auto& coins = panel.AddComponent<UIGetCoins>();
    for (int i = 0; i < static_cast<int>(UIGetCoins::testCoins.size()); ++i) {
        // Three buttons to a row, and i / 3 must stay a whole-number division: i = 4 gives column
        // 1 and row 1, so x 0 and y 124. Nine amounts fit; a tenth would be centred at 16, on top
        // of the LEVELS caption at 14.
        const Vec2 at{-140 + 140.0f * static_cast<float>(i % 3), 178 - 54.0f * static_cast<float>(i / 3)};
        const std::string amount = "+" + NumberSystem::Output(UIGetCoins::testCoins[static_cast<std::size_t>(i)]);
        // The press sends the index into testCoins and not the amount written on the button.
        CaptionButton(card, "Coins" + std::to_string(i), at, {128, 48}, "TestButton", amount, 20)
            .onClick.push_back([&coins, i] { coins.GetCoins(i); });
    }

    caption("LevelsCaption", 14, "LEVELS");
    auto& levels = panel.AddComponent<UIGetLvl>();
    const int raises[] = {1, 10, 100};
    for (int i = 0; i < 3; ++i) {
        // Here the amount itself is sent: the button named Levels10 calls GetLvl(10).
        CaptionButton(card, "Levels" + std::to_string(raises[i]), {-140 + 140.0f * static_cast<float>(i), -30},
                      {128, 48}, "TestButton", "+" + std::to_string(raises[i]), 20)
            .onClick.push_back([&levels, n = raises[i]] { levels.GetLvl(n); });
    }

    caption("ToolsCaption", -92, "TOOLS");
    // Stands on its own object outside the panel, so the display does not depend on the panel
    // staying open.
    auto& frameTime = scene.CreateObject("FPSDisplay").AddComponent<FPSDisplay>();
    // Must agree with the caption the button starts with, "FRAME TIME: OFF", which is written by
    // hand.
    frameTime.SetEnabled(false);
    Button& frameTimeButton =
        CaptionButton(card, "FrameTime", {-105, -136}, {200, 52}, "TestButton", "FRAME TIME: OFF", 18);
    Text& frameTimeCaption = *frameTimeButton.Object().FindChild("Caption")->GetComponent<Text>();
    frameTimeButton.onClick.push_back([&frameTime, &frameTimeCaption] {
        frameTime.SetEnabled(!frameTime.Enabled());
        // Read back after the change, so the caption names the new state and not the one just
        // left.
        frameTimeCaption.text = frameTime.Enabled() ? "FRAME TIME: ON" : "FRAME TIME: OFF";
    });
    // Built before its button, whose handler needs the panel to show.
    SceneObject& slots = BuildDebugSavePanel();
    CaptionButton(card, "SaveSlots", {105, -136}, {200, 52}, "TestButton", "SAVE SLOTS", 18)
        .onClick.push_back([&slots] { slots.SetActive(true); });

    caption("StoreLinksCaption", -198, "STORE LINK");
    // A local reference lets the handlers capture the component rather than the builder. It is
    // null territory unless BuildRatePrompt has run.
    RateMe& rate = *rateMe;
    void (RateMe::*links[])() = {&RateMe::OnClick_TestRateLink1, &RateMe::OnClick_TestRateLink2,
                                 &RateMe::OnClick_TestRateLink3, &RateMe::OnClick_TestRateLink4,
                                 &RateMe::OnClick_TestRateLink5};
    for (int i = 0; i < 5; ++i) {
        // Five buttons, 76 wide and 84 apart, run from -168 to 168; button i carries the number i
        // + 1 and calls the link method at place i.
        CaptionButton(card, "StoreLink" + std::to_string(i + 1), {-168 + 84.0f * static_cast<float>(i), -242}, {76, 48},
                      "TestButton", std::to_string(i + 1), 20)
            .onClick.push_back([&rate, link = links[i]] { (rate.*link)(); });
    }
}

// Returns the panel for the test panel's button to show, and also leaves the slots component with
// the game manager.
SceneObject& SceneBuilder::BuildDebugSavePanel() {
    SceneObject& debug = Panel(*canvas, "DebugSavePanel");
    debug.AddComponent<UIFixSizeDebugSavePanel>();
    auto& slots = debug.AddComponent<DebugSavePanel>();
    // The game manager reaches the slots through this pointer, so the panel must not be destroyed
    // while the manager may use it.
    gm->debugSavePanel = &slots;
    AddImage(Rect(debug, "Card", {0, 0}, {470, 840}), "PanelCard");
    Label(debug, "Title", {0, 378}, {320, 46}, "SAVE SLOTS", 32, cream);
    SceneObject& close = Rect(debug, "Close", {205, 392}, {52, 52});
    AddButton(close, "CloseButton").onClick.push_back([&debug] { debug.SetActive(false); });

    // The field: the saved record, or whatever the clipboard brings; its text goes into a slot or out again.
    SceneObject& fieldBack = Rect(debug, "Field", {0, 262}, {440, 150});
    AddImage(fieldBack, "TextField");
    Text& field = Label(fieldBack, "Text", {0, -2}, {412, 132}, "", 14, ink, TextAlignment::Left);
    // A saved record can be far longer than one line of the field.
    field.wrap = true;
    auto& fieldControls = debug.AddComponent<DebugSaveField>();
    // The component and the PUT buttons work on this same Text, so whatever was shown or pasted
    // last is what a slot receives.
    fieldControls.field = &field;
    CaptionButton(debug, "ShowSave", {-148, 158}, {140, 50}, "TestButton", "SAVED GAME", 16)
        .onClick.push_back([&fieldControls] { fieldControls.ShowSavedRecord(); });
    CaptionButton(debug, "Copy", {0, 158}, {140, 50}, "TestButton", "COPY", 18).onClick.push_back([&fieldControls] {
        fieldControls.CopyToClipboard();
    });
    CaptionButton(debug, "Paste", {148, 158}, {140, 50}, "TestButton", "PASTE", 18).onClick.push_back([&fieldControls] {
        fieldControls.PasteFromClipboard();
    });

    // Holds the addresses of the component's four pointers, so that the loop can fill save1 to
    // save4 with the labels it makes. This table and the one below must keep the same order, or a
    // PUT button would stand beside another slot's text.
    Text** slotTexts[] = {&slots.save1, &slots.save2, &slots.save3, &slots.save4};
    void (DebugSavePanel::*puts[])(const std::string&) = {&DebugSavePanel::PutSave1, &DebugSavePanel::PutSave2,
                                                          &DebugSavePanel::PutSave3, &DebugSavePanel::PutSave4};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Save" + std::to_string(i + 1);
        // Slots are 106 high and 118 apart, centred at 58, -60, -178 and -296.
        const float y = 58 - 118.0f * static_cast<float>(i);
        SceneObject& slotBack = Rect(debug, name + "Back", {-40, y}, {360, 106});
        AddImage(slotBack, "TextField");
        *slotTexts[i] = &Label(slotBack, name, {0, -2}, {334, 92}, "", 13, ink, TextAlignment::Left);
        (*slotTexts[i])->wrap = true;
        // The field is captured by reference and read at the press, so the slot gets the text of
        // that moment and not the empty text of the build.
        CaptionButton(debug, "Put" + std::to_string(i + 1), {180, y}, {80, 56}, "TestButton",
                      "PUT " + std::to_string(i + 1), 17)
            .onClick.push_back([&slots, &field, put = puts[i]] { (slots.*put)(field.text); });
    }
    return debug;
}

// Needs the top bar and canvasFit to exist already.
void SceneBuilder::BuildDiagnostics() {
    // Below a phone's notch: the desktop window has none, so there the bar stays where it is.
    SceneObject& bar = *canvas->FindChild("TopBar");
    auto& safeArea = bar.AddComponent<TopSafeArea>();
    // The component is told to work on the bar it sits on; what is pinned to the bar follows it.
    safeArea._TransformArea = &bar;
    // Gives the canvas fitting access to the safe area component, which it could not otherwise
    // reach from here.
    canvasFit->safeArea = &safeArea;
}
