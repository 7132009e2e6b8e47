#pragma once

#include <filesystem>
#include <string>

// Files that a crash at any moment leaves either as they were or whole and new, never half written.
namespace DurableFile {

// Makes a written file durable, renames it over the target and makes the rename durable. Returns an
// empty text, or why not.
std::string Commit(const std::filesystem::path& written, const std::filesystem::path& target);

// Makes the folder's list of files durable (after files in it were renamed or removed); empty, or why not.
std::string SyncFolder(const std::filesystem::path& folder);

}  // namespace DurableFile
