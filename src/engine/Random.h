#pragma once

#include <cstdint>
#include <random>

// A seeded source of random numbers, so headless runs repeat exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine(seed) {}

    void Seed(std::uint64_t seed) { engine.seed(seed); }
    // A whole number from minInclusive up to, but not including, maxExclusive (minInclusive when the range is empty).
    int Range(int minInclusive, int maxExclusive);
    // A number from min to max, both included.
    float Range(float min, float max);
    // A number from 0 to 1, both included.
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine;
};
