#pragma once

#include <string>

#include "platform/Clock.h"

// The moment as local date and time with its zone's offset, to the second: 2026-06-01T12:00:00+02:00.
std::string IsoDateTimeText(const LocalDateTime& moment);
