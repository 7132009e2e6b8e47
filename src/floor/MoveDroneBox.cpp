/*
 * Writes the flight area's height and the starting height to the log.
 */
#include "floor/MoveDroneBox.h"

#include <charconv>
#include <string>

#include "engine/Log.h"

namespace {
std::string FloatText(float value) {
    char text[32];
    // Gives the shortest text that reads back as the same float, without a terminating zero, hence
    // the end pointer.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}
}  // namespace

void MoveDroneBox::LogStart(float spawnY) {
    Log::Info("flightArea.y = " + FloatText(flightArea.y));
    Log::Info("pointSpawn.y = " + FloatText(spawnY));
}
