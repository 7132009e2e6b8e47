/*
 * Checks how scene objects combine positions and scales through their parents, and how
 * reparenting, sibling order and lookup by name behave. The tests share a fixture that builds a
 * new chain of Building, Floor and Machine, then change local values or the hierarchy and read the
 * outcome back. No frame is advanced, so results must hold as soon as a call returns.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace {

class Transform : public testing::Test {
protected:
    std::vector<std::string> ChildNames(const SceneObject& parent) const {
        std::vector<std::string> names;
        for (const auto& child : parent.Children()) {
            names.push_back(child->Name());
        }
        return names;
    }

    // Members initialise from top to bottom, so the scene must stand before the objects it makes,
    // and a parent before its child.
    Scene scene{SceneServices{}};
    SceneObject& building = scene.CreateObject("Building");
    SceneObject& floor = building.AddChild("Floor");
    SceneObject& machine = floor.AddChild("Machine");
};

TEST_F(Transform, WorldPlacementGoesThroughParentsPositionsAndScales) {
    struct Case {
        const char* what;
        Vec3 buildingPosition, buildingScale, floorPosition, floorScale, machinePosition;
        Vec3 worldPosition, worldScale;
    };
    // A local offset is multiplied by the scales above it before the parents' positions are added.
    // In "both scaled", x is 2 * (1 + 0.5 * 4) = 6 and y is 3 * (1 + 2 * 4) = 27. The machine's
    // own scale stays 1, so worldScale is the product of its parents' scales.
    const Case cases[] = {
        {"unscaled", {10, 20, 0}, {1, 1, 1}, {1, 2, 0}, {1, 1, 1}, {3, 4, 0}, {14, 26, 0}, {1, 1, 1}},
        {"scaled building", {10, 20, 0}, {2, 2, 1}, {1, 2, 0}, {1, 1, 1}, {3, 4, 0}, {18, 32, 0}, {2, 2, 1}},
        {"both scaled", {0, 0, 0}, {2, 3, 1}, {1, 1, 1}, {0.5f, 2, 1}, {4, 4, 4}, {6, 27, 5}, {1, 6, 1}},
        {"mirrored floor", {0, 100, 0}, {1, 1, 1}, {50, 0, 0}, {-1, 1, 1}, {10, 5, 0}, {40, 105, 0}, {-1, 1, 1}},
    };
    for (const Case& c : cases) {
        building.localPosition = c.buildingPosition;
        building.localScale = c.buildingScale;
        floor.localPosition = c.floorPosition;
        floor.localScale = c.floorScale;
        machine.localPosition = c.machinePosition;
        EXPECT_EQ(machine.WorldPosition(), c.worldPosition) << c.what;
        EXPECT_EQ(machine.WorldScale(), c.worldScale) << c.what;

        // The way back must undo a negative scale too: under the mirrored floor, world x 7 needs
        // local x 43, as 50 - 43 = 7.
        machine.SetWorldPosition({7, 9, 0});
        EXPECT_EQ(machine.WorldPosition(), (Vec3{7, 9, 0})) << c.what;
    }
}

TEST_F(Transform, TranslateMovesInWorldUnits) {
    building.localScale = {2, 4, 1};
    floor.localPosition = {1, 1, 0};
    const Vec3 before = machine.WorldPosition();
    // The step is divided by the scales above the machine: 10 / 2 = 5 and -8 / 4 = -2.
    machine.Translate({10, -8, 0});
    EXPECT_EQ(machine.WorldPosition(), (before + Vec3{10, -8, 0}));
    EXPECT_EQ(machine.localPosition, (Vec3{5, -2, 0}));
}

TEST_F(Transform, SetParentKeepsWorldPlacementWhenAsked) {
    SceneObject& lift = scene.CreateObject("Lift");
    lift.localPosition = {100, 0, 0};
    lift.localScale = {2, 2, 2};
    floor.localPosition = {0, 50, 0};
    machine.localPosition = {10, 10, 0};

    // World (10, 60) under a lift at x 100 with scale 2 becomes local ((10 - 100) / 2, 60 / 2) =
    // (-45, 30).
    machine.SetParent(&lift, true);
    EXPECT_EQ(machine.Parent(), &lift);
    EXPECT_EQ(machine.WorldPosition(), (Vec3{10, 60, 0}));
    EXPECT_EQ(machine.WorldScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(machine.localScale, (Vec3{0.5f, 0.5f, 0.5f}));

    // With false the local values stay and the object jumps: the floor stands at y 50, so world y
    // is 50 + 30 = 80.
    machine.SetParent(&floor, false);
    EXPECT_EQ(machine.localPosition, (Vec3{-45, 30, 0}));
    EXPECT_EQ(machine.WorldPosition(), (Vec3{-45, 80, 0}));

    // Without the flag the world placement is kept; keeping local values would put y back at 30.
    machine.SetParent(nullptr);
    EXPECT_EQ(machine.Parent(), nullptr);
    EXPECT_EQ(machine.WorldPosition(), (Vec3{-45, 80, 0}));
    ASSERT_FALSE(scene.RootObjects().empty());
    EXPECT_EQ(scene.RootObjects().back().get(), &machine);
    EXPECT_EQ(floor.ChildCount(), 0u);
}

TEST_F(Transform, ObjectCannotGoUnderItselfOrItsDescendants) {
    EXPECT_THROW(building.SetParent(&machine), std::invalid_argument);
    EXPECT_THROW(floor.SetParent(&floor), std::invalid_argument);
    // A refused move must leave the hierarchy as it was.
    EXPECT_EQ(machine.Parent(), &floor);
    EXPECT_EQ(floor.Parent(), &building);
    EXPECT_EQ(building.Parent(), nullptr);
}

TEST_F(Transform, SiblingIndexIsTheOrderOfChildren) {
    SceneObject& first = floor.AddChild("Belt");
    floor.AddChild("Wall");
    EXPECT_EQ(ChildNames(floor), (std::vector<std::string>{"Machine", "Belt", "Wall"}));
    EXPECT_EQ(first.SiblingIndex(), 1);
    EXPECT_EQ(building.SiblingIndex(), 0);

    machine.SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(floor), (std::vector<std::string>{"Belt", "Wall", "Machine"}));
    machine.SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(floor), (std::vector<std::string>{"Machine", "Belt", "Wall"}));
    // An index outside the range is clamped to the last or first place instead of throwing, unlike
    // Child().
    machine.SetSiblingIndex(99);
    EXPECT_EQ(machine.SiblingIndex(), 2);
    machine.SetSiblingIndex(-5);
    EXPECT_EQ(machine.SiblingIndex(), 0);
    EXPECT_EQ(floor.Child(1), &first);
}

TEST_F(Transform, ChildOutOfRangeThrows) {
    EXPECT_EQ(floor.Child(0), &machine);
    EXPECT_THROW(floor.Child(1), std::out_of_range);
    EXPECT_THROW(machine.Child(0), std::out_of_range);
}

TEST_F(Transform, FindsChildrenByNameDepthFirst) {
    SceneObject& belt = floor.AddChild("Belt");
    SceneObject& nestedBox = machine.AddChild("Box");
    belt.AddChild("Box");
    EXPECT_EQ(floor.FindChild("Belt"), &belt);
    EXPECT_EQ(floor.FindChild("Box"), nullptr) << "children only, not grandchildren";
    EXPECT_EQ(scene.FindObject("Box"), &nestedBox);
    EXPECT_EQ(scene.FindObject("Nothing"), nullptr);
}

}  // namespace
