#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A picture by name, with its natural size in pixels; the frontend draws it from its name.
struct Sprite {
    std::string name;
    float width = 100;
    float height = 100;
};

// A sound by name; the audio backend makes or loads its samples from the name.
struct AudioClip {
    std::string name;
};

// The scene's pictures or sounds, each made once and shared by address.
template <class Asset>
class AssetLibrary {
public:
    const Asset* Add(Asset asset) {
        if (const Asset* existing = Find(asset.name)) {
            return existing;
        }
        assets.push_back(std::make_unique<Asset>(std::move(asset)));
        return assets.back().get();
    }
    const Asset* Find(std::string_view name) const {
        for (const auto& asset : assets) {
            if (asset->name == name) {
                return asset.get();
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Asset>>& All() const { return assets; }

private:
    std::vector<std::unique_ptr<Asset>> assets;
};
