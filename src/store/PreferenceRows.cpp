/*
 * Converts preferences between the in-memory store and rows of the SQLite table prefs, where a
 * number in the kind column tells how the value column is to be read. BindRow fills an upsert's
 * three parameters and leaves running it to the caller; ReadPreferenceRows walks the table and has
 * ReadValue check each value against its kind. Both directions share StoredKind, so changing its
 * numbers would make existing rows read as another kind or as unreadable.
 */
#include "store/PreferenceRows.h"

#include <limits>
#include <optional>
#include <type_traits>

#include "engine/Log.h"

namespace {

// The kind column of the prefs table.
enum class StoredKind : int { String = 0, Int = 1, Float = 2 };

// Gives nothing for a kind number outside StoredKind or a storage class that does not fit the
// kind: the text '5' in an int row is refused, not converted. The type is asked for before the
// value, because reading a value in another form may convert it in place.
std::optional<PreferenceValue> ReadValue(sqlite3_stmt* row, int column, sqlite3_int64 kind) {
    const int type = sqlite3_column_type(row, column);
    switch (kind) {
        case static_cast<int>(StoredKind::String):
            if (type == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
                // The length comes from SQLite, not from a terminating zero, so a text with zero
                // bytes inside comes back whole.
                return std::string(text != nullptr ? text : "",
                                   static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
            }
            break;
        case static_cast<int>(StoredKind::Int):
            if (type == SQLITE_INTEGER) {
                const sqlite3_int64 value = sqlite3_column_int64(row, column);
                // SQLite integers have up to 64 bits: 3000000000 does not fit a 32-bit int and
                // counts as unreadable instead of being wrapped.
                if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                    return static_cast<int>(value);
                }
            }
            break;
        case static_cast<int>(StoredKind::Float):
            if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
                return static_cast<float>(sqlite3_column_double(row, column));
            }
            // SQLite stores a NaN as NULL.
            if (type == SQLITE_NULL) {
                return std::numeric_limits<float>::quiet_NaN();
            }
            break;
    }
    return std::nullopt;
}

}  // namespace

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return SQLITE_TOOBIG;
    }
    // SQLITE_STATIC makes no copy: the text must stay alive and unchanged until the statement has
    // run or the parameter is bound anew.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int BindRow(sqlite3_stmt* upsert, const std::string& key, const PreferenceValue& value) {
    const int keyBound = BindText(upsert, 1, key);
    if (keyBound != SQLITE_OK) {
        return keyBound;
    }
    return std::visit(
        [upsert](const auto& ofKind) {
            using Kind = std::decay_t<decltype(ofKind)>;
            if constexpr (std::is_same_v<Kind, std::string>) {
                const int kindBound = sqlite3_bind_int(upsert, 2, static_cast<int>(StoredKind::String));
                return kindBound != SQLITE_OK ? kindBound : BindText(upsert, 3, ofKind);
            } else if constexpr (std::is_same_v<Kind, int>) {
                const int kindBound = sqlite3_bind_int(upsert, 2, static_cast<int>(StoredKind::Int));
                return kindBound != SQLITE_OK ? kindBound : sqlite3_bind_int(upsert, 3, ofKind);
            } else {
                const int kindBound = sqlite3_bind_int(upsert, 2, static_cast<int>(StoredKind::Float));
                // A double holds any float exactly, so the cast back in ReadValue loses nothing.
                return kindBound != SQLITE_OK ? kindBound : sqlite3_bind_double(upsert, 3, ofKind);
            }
        },
        value);
}

int ReadPreferenceRows(sqlite3* database, const std::filesystem::path& file, MemoryPreferenceStore& into,
                       bool& unreadable) {
    sqlite3_stmt* select = nullptr;
    int result = sqlite3_prepare_v2(database, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_finalize(select);
        return result;
    }
    while ((result = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (key == nullptr) {
            continue;
        }
        std::string keyText(key, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        std::optional<PreferenceValue> value = ReadValue(select, 2, sqlite3_column_int64(select, 1));
        if (!value) {
            Log::Warning("The preference \"" + keyText + "\" in " + file.string() +
                         " has an unreadable value; it reads as missing");
            unreadable = true;
            continue;
        }
        into.Set(keyText, std::move(*value));
    }
    sqlite3_finalize(select);
    // On a result other than SQLITE_DONE, the store keeps the rows read before the error.
    return result;
}
