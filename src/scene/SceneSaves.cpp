/*
 * Lays out the list of backups and the question asked before one takes over from the running game,
 * and wires both to a single UISaves component. RESTORE in a row sends that row's index to the
 * component, and the question's confirm button hands control back to it. The component keeps
 * pointers to the labels and buttons made here, so they must stay alive as long as it can use
 * them.
 */
#include "scene/SceneBuilder.h"

#include "ui/SoundManager.h"
#include "ui/UISaves.h"

using namespace GameLayout;

// Needs the canvas to exist, and returns the component so that the settings panel can open the
// list through it.
UISaves& SceneBuilder::BuildSaves() {
    auto& saves = scene.CreateObject("Saves").AddComponent<UISaves>();

    SceneObject& list = Panel(*canvas, "PanelSaves");
    saves.panel = &list;
    SceneObject& card = Rect(list, "Card", {0, 0}, {440, 680});
    AddImage(card, "PanelCard");
    Label(card, "Title", {0, 292}, {320, 50}, "SAVES", 34, cream);
    SceneObject& close = Rect(card, "Close", {190, 308}, {52, 52});
    // The captured reference is to the scene's object, not to a local, so the handler outlives
    // this function.
    AddButton(close, "CloseButton").onClick.push_back([&list] {
        list.SetActive(false);
        SoundManager::Instance->PlaySound(Sounds::ClosePanel);
    });
    Label(card, "Caption", {0, 250}, {400, 26}, "BACKUPS, NEWEST FIRST", 17, gold).bold = true;

    // One row for each backup the game keeps: when it was saved and what it holds, on the left; its
    // RESTORE on the right.
    for (int i = 0; i < UISaves::listLength; ++i) {
        // Rows are 50 high and 56 apart, which leaves gaps of 6: row 0 is centred at 206 and row 7
        // at -186. Row 7 ends at -211, just above the EXPORT and IMPORT buttons, whose tops are at
        // -220.
        SceneObject& row = Rect(card, "Backup" + std::to_string(i), {0, 206 - 56.0f * static_cast<float>(i)}, {392, 50});
        AddImage(row, "RowBack");
        UISaves::Row shown;
        shown.object = &row;
        shown.savedAt = &Label(row, "SavedAt", {-51, 11}, {270, 22}, "", 17, gold, TextAlignment::Left);
        shown.savedAt->bold = true;
        shown.game = &Label(row, "Game", {-51, -11}, {270, 22}, "", 15, cream, TextAlignment::Left);
        shown.restore = &CaptionButton(row, "Restore", {138, 0}, {104, 42}, "NavButton", "RESTORE", 17);
        // The index is copied, because the loop counter is gone by the time of a press.
        shown.restore->onClick.push_back([&saves, i] { saves.OnClick_Restore(i); });
        // Rows go in by rising index, so a row's place in the list matches the number its button
        // sends.
        saves.rows.push_back(shown);
    }
    saves.emptyNote = &Label(card, "NoBackups", {0, 40}, {380, 130},
                             "No backups yet. The game keeps\none every 10 minutes of play\nand one at every quit,"
                             " the last 8.",
                             20, cream);
    Button& exportButton = CaptionButton(card, "Export", {-100, -252}, {180, 64}, "NavButton", "EXPORT", 24);
    exportButton.onClick.push_back([&saves] { saves.OnClick_Export(); });
    saves.exportButton = &exportButton.Object();
    Button& importButton = CaptionButton(card, "Import", {100, -252}, {180, 64}, "NavButton", "IMPORT", 24);
    importButton.onClick.push_back([&saves] { saves.OnClick_Import(); });
    saves.importButton = &importButton.Object();

    // Asked before a backup or an imported game takes the place of the game played.
    SceneObject& ask = Panel(*canvas, "PanelRestoreConfirm");
    saves.question = &ask;
    SceneObject& askCard = Rect(ask, "Card", {0, 0}, {420, 400});
    AddImage(askCard, "PanelCard");
    saves.questionTitle = &Label(askCard, "Title", {0, 142}, {370, 46}, "PUT THIS GAME BACK?", 28, cream);
    saves.questionGame = &Label(askCard, "Game", {0, 66}, {380, 64}, "", 22, cream);
    Label(askCard, "Text", {0, -16}, {380, 56}, "The game you play now is\nkept as a backup first.", 19, gold);
    SceneObject& askClose = Rect(askCard, "Close", {180, 170}, {52, 52});
    const auto closeQuestion = [&ask] {
        ask.SetActive(false);
        SoundManager::Instance->PlaySound(Sounds::ClosePanel);
    };
    AddButton(askClose, "CloseButton").onClick.push_back(closeQuestion);
    CaptionButton(askCard, "Cancel", {-95, -128}, {170, 70}, "NavButton", "KEEP", 26).onClick.push_back(closeQuestion);
    saves.confirmButton = &CaptionButton(askCard, "Confirm", {95, -128}, {170, 70}, "BuyButton", "RESTORE", 26);
    // CaptionButton has to give the button a child named "Caption" with a Text, as neither lookup
    // is checked for null.
    saves.confirmCaption = saves.confirmButton->Object().FindChild("Caption")->GetComponent<Text>();
    saves.confirmButton->onClick.push_back([&saves] { saves.OnClick_Confirm(); });
    return saves;
}
