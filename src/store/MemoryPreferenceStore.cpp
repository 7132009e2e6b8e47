/*
 * Keeps preferences in one sorted map from key to a value that carries its own kind: text, int or
 * float. The typed getters go through Get and the typed setters through Set, so the kind used in
 * writing decides which getter finds the value later.
 */
#include "store/MemoryPreferenceStore.h"

template <typename Kind>
Kind MemoryPreferenceStore::Get(const std::string& key, const Kind& defaultValue) const {
    const PreferenceValue* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    // A value of another kind reads as missing: after SetInt("k", 3), GetFloat gives its default,
    // not 3.0, although HasKey is true.
    const Kind* ofKind = std::get_if<Kind>(value);
    return ofKind != nullptr ? *ofKind : defaultValue;
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue);
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void MemoryPreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    values.erase(key);
}

void MemoryPreferenceStore::Flush() {
    ++flushCount;
}

void MemoryPreferenceStore::Commit() {
    ++commitCount;
}

const PreferenceValue* MemoryPreferenceStore::Find(const std::string& key) const {
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

void MemoryPreferenceStore::Set(const std::string& key, PreferenceValue value) {
    values.insert_or_assign(key, std::move(value));
}

bool MemoryPreferenceStore::SameAs(const MemoryPreferenceStore& other, std::string_view apartFrom) const {
    // The exempt key is taken off only where it is present: 3 keys with it and 2 without it both
    // count 2. Once the counts agree, finding each key of this store in the other is enough, with
    // no second pass the other way.
    const auto counted = [apartFrom](const auto& map) { return map.size() - (map.contains(apartFrom) ? 1 : 0); };
    if (counted(values) != counted(other.values)) {
        return false;
    }
    for (const auto& [key, value] : values) {
        if (key == apartFrom) {
            continue;
        }
        const auto found = other.values.find(key);
        // Variants compare their kinds first: int 1 differs from float 1.0.
        if (found == other.values.end() || !(found->second == value)) {
            return false;
        }
    }
    return true;
}
