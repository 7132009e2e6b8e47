#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A dictionary by text key that enumerates in the order keys were added (the saved game lists
// upgrades in that order). Values keep their address for as long as the map lives.
template <class Value>
class InsertionOrderedMap {
public:
    Value& Add(const std::string& key, Value value) {
        if (index.contains(key)) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
        }
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::make_unique<Value>(std::move(value)));
        return *entries.back().second;
    }
    Value* Find(const std::string& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : entries[found->second].second.get();
    }
    Value& At(const std::string& key) const {
        if (Value* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
    }
    bool Contains(const std::string& key) const { return index.contains(key); }
    std::size_t Size() const { return entries.size(); }
    void Clear() {
        index.clear();
        entries.clear();
    }

    // Enumeration in insertion order: pairs of key and value pointer.
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::unordered_map<std::string, std::size_t> index;
    std::vector<std::pair<std::string, std::unique_ptr<Value>>> entries;
};
