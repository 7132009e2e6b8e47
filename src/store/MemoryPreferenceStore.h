#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/PreferenceStore.h"

// One stored value; its alternative is its kind.
using PreferenceValue = std::variant<std::string, int, float>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// A preference store that lives only in memory, for tests and as the working copy of a file-backed store.
class MemoryPreferenceStore : public PreferenceStore {
public:
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    bool HasKey(const std::string& key) const override;

    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void DeleteKey(const std::string& key) override;

    // Nothing to make durable; counted so tests can see that the game flushed or committed.
    void Flush() override;
    void Commit() override;
    int FlushCount() const { return flushCount; }
    int CommitCount() const { return commitCount; }

    // The stored value of any kind; null when the key is missing.
    const PreferenceValue* Find(const std::string& key) const;
    // Whether both hold the same keys with the same values of the same kinds, but for one key.
    bool SameAs(const MemoryPreferenceStore& other, std::string_view apartFrom) const;
    void Set(const std::string& key, PreferenceValue value);
    // Every key with its value, in the keys' order.
    const PreferenceValues& Values() const { return values; }

private:
    template <typename Kind>
    Kind Get(const std::string& key, const Kind& defaultValue) const;

    PreferenceValues values;
    int flushCount = 0;
    int commitCount = 0;
};
