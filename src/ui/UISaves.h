#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/SavedGames.h"

class Button;
class SceneObject;
class Text;

// The settings' SAVES: the list of the backups the game keeps, each with its RESTORE, EXPORT and IMPORT
// of a save file, and the question asked before a backup or an imported game takes the place of the one
// played. Once the player says yes the game asks to start again, on the game chosen.
class UISaves : public Component {
public:
    // One line of the list: when the game was saved, what it holds, and the button that puts it back.
    struct Row {
        SceneObject* object = nullptr;
        Text* savedAt = nullptr;
        Text* game = nullptr;
        Button* restore = nullptr;
    };

    // As many rows as backups the game keeps.
    static constexpr int listLength = 8;

    SceneObject* panel = nullptr;
    std::vector<Row> rows;
    Text* emptyNote = nullptr;  // in place of the rows while there is no backup
    SceneObject* exportButton = nullptr;
    SceneObject* importButton = nullptr;
    // The question, for a backup and for an imported file alike.
    SceneObject* question = nullptr;
    Text* questionTitle = nullptr;
    Text* questionGame = nullptr;
    Text* confirmCaption = nullptr;
    Button* confirmButton = nullptr;
    // Where an export went takes a while to read.
    double whereSeconds = 6;

    // "1.2M coins, level 12, 3 floors"
    static std::string GameText(const SavedGames::Summary& game);

    // Opens the list of the backups as they are now.
    void OnClick_Saves();
    // Asks whether the backup on that row is to replace the game played.
    void OnClick_Restore(int row);
    // The player said yes: the game starts again on the chosen one.
    void OnClick_Confirm();
    void OnClick_Export();
    void OnClick_Import();

protected:
    // Answers of imports, which may come at any time (a page's file picker, a file dropped onto the
    // window), and what the game's last start has to say.
    void OnFrame() override;

private:
    void Ask(const SavedGames::Summary& game, bool imported);
    void ShowList();

    std::vector<SavedGames::Backup> listed;
    std::optional<int> askedBackup;  // none: the imported file is asked about
};
