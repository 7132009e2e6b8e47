#include "engine/ComponentList.h"

#include <algorithm>

namespace {
// Below this many holes squeezing would cost more than stepping over them.
constexpr std::size_t kFewHoles = 16;
// Every walk steps over the holes, every frame: the list is squeezed once they make up this share
// of it, which keeps the squeezing's cost per removal as small as the walks' cost per hole.
constexpr std::size_t kHoleShare = 8;
}  // namespace

void ComponentList::Insert(std::uint64_t order, Component& component) {
    if (entries.empty() || entries.back().order < order) {
        entries.push_back({order, &component});  // a new component: nothing moves
        return;
    }
    const auto at = std::lower_bound(entries.begin(), entries.end(), order,
                                     [](const Entry& entry, std::uint64_t wanted) { return entry.order < wanted; });
    if (at->order == order) {
        if (!at->component) {
            at->component = &component;  // back in its old place
            --holes;
        }
        return;
    }
    ++reshuffles;
    if (at != entries.begin() && !std::prev(at)->component) {
        *std::prev(at) = {order, &component};  // a hole just before its place takes it
        --holes;
        return;
    }
    entries.insert(at, {order, &component});
}

void ComponentList::Remove(std::uint64_t order) {
    const auto at = std::lower_bound(entries.begin(), entries.end(), order,
                                     [](const Entry& entry, std::uint64_t wanted) { return entry.order < wanted; });
    if (at == entries.end() || at->order != order || !at->component) {
        return;
    }
    at->component = nullptr;
    ++holes;
    SqueezeIfSparse();
}

void ComponentList::Clear() {
    entries.clear();
    holes = 0;
    ++reshuffles;
}

std::size_t ComponentList::IndexAfter(std::uint64_t order) const {
    const auto after = std::upper_bound(entries.begin(), entries.end(), order,
                                        [](std::uint64_t wanted, const Entry& entry) { return wanted < entry.order; });
    return static_cast<std::size_t>(after - entries.begin());
}

void ComponentList::SqueezeIfSparse() {
    if (holes <= kFewHoles || holes * kHoleShare < entries.size()) {
        return;
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.component == nullptr; });
    holes = 0;
    ++reshuffles;
}
