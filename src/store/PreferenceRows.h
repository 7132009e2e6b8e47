#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "store/MemoryPreferenceStore.h"

// The rows of a preference file: its prefs table holds key, kind and value, one row per preference.

// Binds key, kind and value of an upsert ("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) ...");
// SQLITE_OK or why not (a bind that failed would leave the last row's value in place).
int BindRow(sqlite3_stmt* upsert, const std::string& key, const PreferenceValue& value);
// Binds a text parameter; SQLITE_OK or why not.
int BindText(sqlite3_stmt* statement, int index, const std::string& text);

// Reads every row of the file's prefs table into the store. A value that is not of its kind reads as
// missing, with a warning naming the file, and sets unreadable. SQLITE_DONE, or the error that stopped it.
int ReadPreferenceRows(sqlite3* database, const std::filesystem::path& file, MemoryPreferenceStore& into,
                       bool& unreadable);
