#pragma once

#include <vector>

// Where a building stood at one moment of a run.
struct RunSample {
    double seconds = 0;
    double coins = 0;
    int level = 1;
    int openFloors = 0;
};

// The course of a run, for its summary and its chart: the coins every so often, and the moment of
// every floor opening and every level reached.
class RunHistory {
public:
    explicit RunHistory(double secondsBetweenSamples) : sampleEvery(secondsBetweenSamples) {}

    // Looks at the building after a frame; cheap enough for every frame.
    void Observe(const RunSample& now);
    // The run's last moment, kept as a sample whatever the interval.
    void Finish(const RunSample& now);

    // Samples in time order: the first observation, one per interval, one at every change of floors or
    // level, and the last moment.
    const std::vector<RunSample>& Samples() const { return samples; }
    // Game seconds at which each floor opened during the run, in order of opening (what the first
    // observation finds open was opened before).
    const std::vector<double>& FloorOpenedAt() const { return floorOpenedAt; }
    // Game seconds at which each level above the first observed one was reached: in a new game entry 0 is level 2.
    const std::vector<double>& LevelReachedAt() const { return levelReachedAt; }

private:
    double sampleEvery;
    std::vector<RunSample> samples;
    std::vector<double> floorOpenedAt;
    std::vector<double> levelReachedAt;
};
