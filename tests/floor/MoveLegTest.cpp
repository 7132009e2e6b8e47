#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "floor/MoveLeg.h"

namespace {

// A leg's length and direction must be those of the general formulas to the bit, along an axis (where
// the square root is left out) and off it: boxes and trucks end their legs on these comparisons.
void ExpectSameAsGeneralFormulas(Vec3 position, Vec3 target) {
    const LegOffset leg(position, target);
    const Vec3 unit = (position - target).Normalized();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(leg.length), std::bit_cast<std::uint32_t>(Distance(position, target)))
        << position.x << "," << position.y << "," << position.z << " to " << target.x << "," << target.y;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(leg.AxisComponent(LegAxis::Horizontal)),
              std::bit_cast<std::uint32_t>(unit.x));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(leg.AxisComponent(LegAxis::Vertical)), std::bit_cast<std::uint32_t>(unit.y));
}

TEST(LegOffset, LengthAndDirectionAreThoseOfTheGeneralFormulasToTheBit) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float huge = std::numeric_limits<float>::max();
    const std::vector<std::pair<Vec3, Vec3>> cases = {
        {{0, 5, 0}, {0, -30, 0}},               // dropping onto the conveyor
        {{120.5f, -30, 0}, {-230.4f, -30, 0}},  // riding the conveyor
        {{-0.44f, 700, 0}, {-0.44f, -16, 0}},   // riding the lift
        {{-0.0f, 3, 0}, {0, 0, 0}},
        {{-230.4f, -30, 0}, {-230.4f, -30, 0}},  // there
        {{1e-6f, 0, 0}, {0, 0, 0}},              // too short to have a direction
        {{3e-5f, 0, 0}, {0, 0, 0}},
        {{tiny, 0, 0}, {0, 0, 0}},  // squares that underflow
        {{0, 1e-20f, 0}, {0, 0, 0}},
        {{huge, 0, 0}, {0, 0, 0}},  // squares that overflow
        {{0, -3e20f, 0}, {0, 0, 0}},
        {{3, 4, 0}, {0, 0, 0}},  // off the axes
        {{5, -30, 0.5f}, {-230.4f, -30, 0}},
        {{std::nanf(""), 0, 0}, {0, 0, 0}},
        {{std::numeric_limits<float>::infinity(), 0, 0}, {0, 0, 0}},
    };
    for (const auto& [position, target] : cases) {
        ExpectSameAsGeneralFormulas(position, target);
    }
    std::mt19937 random(3);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 200000; ++i) {
        const float along = std::bit_cast<float>(bits(random));
        if (std::isnan(along)) {
            continue;
        }
        const float from = static_cast<float>(i % 7) - 3.5f;
        ExpectSameAsGeneralFormulas({along, from, 0}, {0, from, 0});
        ExpectSameAsGeneralFormulas({from, along, 0}, {from, 0, 0});
    }
}

}  // namespace
