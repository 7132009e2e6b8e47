/*
 * Reads the file as text and turns it into an Economy; either failure writes its line to the given
 * stream and returns nothing, so the caller need not report it again.
 */
#include "app/EconomyFile.h"

#include "store/DataFiles.h"

std::optional<Economy> EconomyFile::Load(const std::filesystem::path& file, const std::string& command,
                                         std::ostream& err) {
    std::string text;
    std::string error;
    if (!DataFiles::Read(file, text, error)) {
        err << command << ": cannot read the economy file " << file.string() << ": " << error << "\n";
        return std::nullopt;
    }
    Economy economy;
    // A returned fault means refusal. One with an empty place is worded as being about "the file".
    if (const auto fault = Economy::FromJsonText(text, economy)) {
        err << command << ": the economy file " << file.string()
            << " is refused: " << (fault->place.empty() ? "the file" : fault->place) << " " << fault->message << "\n";
        return std::nullopt;
    }
    return economy;
}

std::optional<Economy> EconomyFile::LoadOrDefaults(const std::optional<std::filesystem::path>& file,
                                                   const std::string& command, std::ostream& err) {
    // Nothing returned from here means that a file was given and failed.
    return file ? Load(*file, command, err) : Economy();
}
