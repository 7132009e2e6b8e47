/*
 * Sends an export out as a download and takes an import in two steps: Import only opens the
 * picker, and Picked later passes Answer the read result or a failure.
 */
#include "browser/PageSaves.h"

#include "app/SaveFile.h"
#include "engine/Log.h"

// In web/library.js.
extern "C" void cratewick_download(const char* name, const char* text);
extern "C" void cratewick_pick_file(int byteLimit);

std::string PageSaves::Export() {
    std::string refusal;
    const std::optional<std::string> text = ExportText(refusal);
    if (!text) {
        return refusal;
    }
    const std::string name = ExportName();
    cratewick_download(name.c_str(), text->c_str());
    Log::Info("The saved game was exported as " + name);
    return "Downloaded as\n" + name;
}

void PageSaves::Import() {
    // The extra byte lets a file over the limit be told from one that exactly fills it.
    cratewick_pick_file(static_cast<int>(SaveFile::maximumBytes) + 1);
}

void PageSaves::Picked(std::optional<std::string_view> bytes, const std::string& name) {
    const std::string from = "picked in the browser (" + name + ")";
    if (!bytes) {
        Answer({std::nullopt, SaveFile::unreadable, "the browser could not read it"}, from);
        return;
    }
    Answer(SaveFile::Read(*bytes), from);
}
