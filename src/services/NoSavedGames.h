#pragma once

#include <utility>

#include "platform/SavedGames.h"

// A game kept nowhere but in memory (a headless run, a window without a data folder): no backups, and
// nothing to export or import.
class NoSavedGames : public SavedGames {
public:
    static constexpr const char* nothingKept = "This game is not kept on disk.";

    std::vector<Backup> Backups() const override { return {}; }
    std::string ChooseBackup(int) override { return nothingKept; }
    std::string Export() override { return nothingKept; }
    void Import() override { answer = Imported{std::nullopt, nothingKept}; }
    std::optional<Imported> TakeImported() override { return std::exchange(answer, std::nullopt); }
    std::string ChooseImported() override { return nothingKept; }
    std::string TakeNotice() override { return ""; }

private:
    std::optional<Imported> answer;
};
