#pragma once

#include "platform/PreferenceStore.h"

// The saved game in the page: every flush of the store is copied on to the browser's IndexedDB, so
// what the game made durable survives the tab being closed. The store must outlive it.
class SyncedPreferenceStore : public PreferenceStore {
public:
    explicit SyncedPreferenceStore(PreferenceStore& store);

    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    bool HasKey(const std::string& key) const override;

    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void DeleteKey(const std::string& key) override;

    void Flush() override;
    // The copy lands beside the store's file, and reaches IndexedDB with the next flush.
    std::filesystem::path KeepCopyAside() override;

private:
    PreferenceStore& store;
};
