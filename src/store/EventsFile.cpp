/*
 * Stamps each event with the clock's time and adds it as one line of JSON to the file, or to
 * memory when the path is empty.
 */
#include "store/EventsFile.h"

#include "engine/DateTimeText.h"
#include "engine/Log.h"
#include "platform/Clock.h"
#include "store/DataFiles.h"

EventsFile::EventsFile(const Clock& deviceClock, std::filesystem::path file)
    : clock(deviceClock), path(std::move(file)) {}

void EventsFile::Append(nlohmann::ordered_json line) {
    nlohmann::ordered_json stamped{{"time", IsoDateTimeText(clock.Now())}};
    // A "time" in the line itself replaces the stamp.
    stamped.update(line);
    std::string text = stamped.dump();
    if (path.empty()) {
        lines.push_back(std::move(text));
        return;
    }
    // Later events are still tried; only the warning is given once.
    if (std::string error; !DataFiles::AppendLine(path, text, error) && !failureLogged) {
        failureLogged = true;
        Log::Warning("Cannot write the events file " + path.string() + " (" + error +
                     "); events of this run are not kept");
    }
}
