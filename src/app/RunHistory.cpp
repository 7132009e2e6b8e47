/*
 * Thins per-frame snapshots into a series by comparing each one with the last sample kept.
 */
#include "app/RunHistory.h"

void RunHistory::Observe(const RunSample& now) {
    if (samples.empty()) {
        // A loaded game starts with floors and levels it did not reach in this run.
        samples.push_back(now);
        return;
    }
    const RunSample& last = samples.back();
    bool changed = false;
    // Going from 2 open floors to 4 between two observations records the same time twice, one
    // entry per floor.
    for (int floor = last.openFloors; floor < now.openFloors; ++floor) {
        floorOpenedAt.push_back(now.seconds);
        changed = true;
    }
    for (int level = last.level; level < now.level; ++level) {
        levelReachedAt.push_back(now.seconds);
        changed = true;
    }
    if (changed || now.seconds >= last.seconds + sampleEvery) {
        samples.push_back(now);
    }
}

void RunHistory::Finish(const RunSample& now) {
    Observe(now);
    // Observe may just have kept this very moment, which must not appear twice.
    if (samples.back().seconds != now.seconds) {
        samples.push_back(now);
    }
}
