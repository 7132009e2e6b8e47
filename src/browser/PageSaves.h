#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/FolderSaves.h"

// The saved games of the page: its backups as on the desktop, in the data folder that the browser keeps;
// an export is downloaded as a file, and an import comes from the browser's file picker.
class PageSaves : public FolderSaves {
public:
    explicit PageSaves(std::filesystem::path dataFolder) : FolderSaves(std::move(dataFolder)) {}

    std::string Export() override;
    // Opens the file picker; the file chosen comes back through Picked.
    void Import() override;
    // What the picker read of the file the player chose, no more than one byte past what a save may
    // take; nothing when the browser could not read it.
    void Picked(std::optional<std::string_view> bytes, const std::string& name);
};
