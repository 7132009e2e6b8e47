/*
 * Forwards each call to the wrapped store and adds one step of its own: Flush also starts the copy
 * to the browser's storage. Setting or deleting a key starts no copy by itself, so a change made
 * here relies on a later Flush to be sent on.
 */
#include "browser/SyncedPreferenceStore.h"

#include "browser/BrowserStorage.h"

SyncedPreferenceStore::SyncedPreferenceStore(PreferenceStore& inner) : store(inner) {}

std::string SyncedPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return store.GetString(key, defaultValue);
}

int SyncedPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return store.GetInt(key, defaultValue);
}

float SyncedPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return store.GetFloat(key, defaultValue);
}

bool SyncedPreferenceStore::HasKey(const std::string& key) const {
    return store.HasKey(key);
}

void SyncedPreferenceStore::SetString(const std::string& key, const std::string& value) {
    store.SetString(key, value);
}

void SyncedPreferenceStore::SetInt(const std::string& key, int value) {
    store.SetInt(key, value);
}

void SyncedPreferenceStore::SetFloat(const std::string& key, float value) {
    store.SetFloat(key, value);
}

void SyncedPreferenceStore::DeleteKey(const std::string& key) {
    store.DeleteKey(key);
}

void SyncedPreferenceStore::Flush() {
    // The store flushes first because the sync copies the data folder's files; the other way
    // round, the copy could start without the latest changes.
    store.Flush();
    BrowserStorage::Sync();
}

std::filesystem::path SyncedPreferenceStore::KeepCopyAside() {
    return store.KeepCopyAside();
}
