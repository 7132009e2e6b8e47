#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Component.h"

// Components in the order they were added to the scene, which is the order every hook runs in. Each
// is known by that order: a removal finds its entry by a binary search and leaves a hole, so no other
// entry moves and no component has to be told where it stands. Holes are squeezed out once they make
// up an eighth of the list.
class ComponentList {
public:
    // Lists the component at its place in the order; a component listed already stays once.
    void Insert(std::uint64_t order, Component& component);
    void Remove(std::uint64_t order);
    bool Empty() const { return entries.size() == holes; }
    std::size_t Size() const { return entries.size() - holes; }
    void Clear();

    // Visits, in order, each component listed while the walk reaches it whose order lies below the
    // limit: one listed during the walk is visited when it lands ahead of the walk, one removed before
    // its turn is not.
    template <class Visit>
    void Walk(std::uint64_t limit, Visit visit) {
        std::uint64_t seenReshuffles = reshuffles;
        std::size_t i = 0;
        while (i < entries.size() && entries[i].order < limit) {
            // Hundreds of boxes' hooks run in a row, each reading a component and its object that
            // lie anywhere on the heap: asking for both a few turns early keeps the walk from
            // waiting on memory at every box.
            if (i + 2 * prefetchAhead < entries.size()) {
                __builtin_prefetch(entries[i + 2 * prefetchAhead].component);
            }
            if (i + prefetchAhead < entries.size()) {
                if (const Component* ahead = entries[i + prefetchAhead].component) {
                    __builtin_prefetch(&ahead->Object());
                }
            }
            const std::uint64_t order = entries[i].order;
            if (Component* component = entries[i].component) {
                visit(*component);
            }
            if (reshuffles != seenReshuffles) {
                seenReshuffles = reshuffles;
                i = IndexAfter(order);
            } else {
                ++i;
            }
        }
    }

    // The first component listed for which the test holds, or nullptr.
    template <class Test>
    Component* FindFirst(Test test) const {
        for (const Entry& entry : entries) {
            if (entry.component && test(*entry.component)) {
                return entry.component;
            }
        }
        return nullptr;
    }

private:
    static constexpr std::size_t prefetchAhead = 8;

    struct Entry {
        std::uint64_t order;
        Component* component;  // nullptr: a hole left by a removal
    };

    std::size_t IndexAfter(std::uint64_t order) const;
    void SqueezeIfSparse();

    std::vector<Entry> entries;  // ascending order
    std::size_t holes = 0;
    // Counts the changes that move entries or fill a place a walk may still have to reach: a walk
    // then finds its place again by the order of the last component it visited.
    std::uint64_t reshuffles = 0;
};
