#pragma once

#include <filesystem>
#include <string>

// A persistent key-value store of strings, 32-bit integers and floats. Writes are held in memory
// until Flush, which makes them durable all at once. A missing key (or one stored with another
// kind) reads as the given default.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // Makes every write since the last flush durable, as one unit: all of them or none, and waits
    // until the disk holds them.
    virtual void Flush() = 0;
    // Writes the same unit safely against the game being killed at any moment, without waiting for
    // the disk: a power cut may lose it (never half of it) until the next flush. A store that cannot
    // tell the two apart flushes.
    virtual void Commit() { Flush(); }

    // What the store holds could not be read whole: keeps a copy of it, as last made durable, next to
    // the store's file before anything is written over it, and says so in the log. Returns the copy's
    // path; an empty one when the store keeps no file or the copy failed (which is logged too).
    virtual std::filesystem::path KeepCopyAside() { return {}; }
};
