/*
 * Lists the backups and asks before one of them, or an imported game, replaces the game played.
 * Both paths meet in Ask and OnClick_Confirm, and askedBackup tells them apart. An import has no
 * answer at the time of the press, so OnFrame polls for it.
 */
#include "ui/UISaves.h"

#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "format/NumberSystem.h"
#include "platform/Application.h"
#include "ui/SoundManager.h"
#include "ui/UIToast.h"

namespace {

// An empty line shows nothing, so callers can pass a result on without checking it.
void Tell(const SceneObject& near, const std::string& line, std::optional<double> seconds = std::nullopt) {
    if (UIToast::In && !line.empty()) {
        UIToast::In->ShowNear(near, line, seconds.value_or(UIToast::In->shownSeconds));
    }
}

}  // namespace

std::string UISaves::GameText(const SavedGames::Summary& game) {
    return NumberSystem::Output(game.coins) + " coins, level " + std::to_string(game.level) + ", " +
           std::to_string(game.openFloors) + (game.openFloors == 1 ? " floor" : " floors");
}

void UISaves::OnClick_Saves() {
    ShowList();
    panel->SetActive(true);
    SoundManager::Instance->PlaySound(Sounds::OpenPanel);
}

// Takes a fresh copy of the backups, and row i always stands for listed[i]. Rows past the end of
// the list are hidden.
void UISaves::ShowList() {
    listed = GetScene().Saves().Backups();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool inUse = i < listed.size();
        rows[i].object->SetActive(inUse);
        if (inUse) {
            rows[i].savedAt->text = listed[i].game.savedAt;
            rows[i].game->text = GameText(listed[i].game);
        }
    }
    emptyNote->Object().SetActive(listed.empty());
}

void UISaves::OnClick_Restore(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= listed.size()) {
        return;
    }
    // Keeps the backup's own number, which ChooseBackup takes, and not its row.
    askedBackup = listed[static_cast<std::size_t>(row)].number;
    Ask(listed[static_cast<std::size_t>(row)].game, false);
}

void UISaves::Ask(const SavedGames::Summary& game, bool imported) {
    questionTitle->text = imported ? "IMPORT THIS GAME?" : "PUT THIS GAME BACK?";
    questionGame->text = "Saved " + game.savedAt + "\n" + GameText(game);
    confirmCaption->text = imported ? "IMPORT" : "RESTORE";
    question->SetActive(true);
    SoundManager::Instance->PlaySound(Sounds::OpenPanel);
}

void UISaves::OnClick_Confirm() {
    SoundManager::Instance->PlaySound(Sounds::ButtonClick);
    SavedGames& saves = GetScene().Saves();
    const std::string failure = askedBackup ? saves.ChooseBackup(*askedBackup) : saves.ChooseImported();
    // An empty string means success. On failure the question stays open with the reason beside its
    // button, and no restart is requested.
    if (!failure.empty()) {
        Tell(confirmButton->Object(), failure);
        return;
    }
    GetScene().App().restartRequested = true;
}

void UISaves::OnClick_Export() {
    SoundManager::Instance->PlaySound(Sounds::ButtonClick);
    Tell(*exportButton, GetScene().Saves().Export(), whereSeconds);
}

void UISaves::OnClick_Import() {
    SoundManager::Instance->PlaySound(Sounds::ButtonClick);
    GetScene().Saves().Import();
}

void UISaves::OnFrame() {
    SavedGames& saves = GetScene().Saves();
    if (const std::string notice = saves.TakeNotice(); !notice.empty() && UIToast::In) {
        UIToast::In->ShowNews(notice);
    }
    const std::optional<SavedGames::Imported> imported = saves.TakeImported();
    if (!imported) {
        return;
    }
    // An answer without a game carries the reason for the refusal.
    if (!imported->game) {
        // Asked from the list, told beside its button; a file dropped onto the window, as news.
        if (panel->ActiveInHierarchy()) {
            Tell(*importButton, imported->refusal);
        } else if (UIToast::In) {
            UIToast::In->ShowNews(imported->refusal);
        }
        return;
    }
    // Without this, a number left from an earlier restore question would make OnClick_Confirm
    // choose that backup and not the imported game.
    askedBackup.reset();
    Ask(*imported->game, true);
}
