#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace {

// Classes as the game's components come: one a base of others, one made with an extra base of its
// own, one unrelated to any of them.
class Booster : public Component {};
class SpeedBooster : public Booster {};
class ProfitBooster : public Booster {};
class Tappable {
public:
    virtual ~Tappable() = default;
    virtual int Taps() const { return 0; }
};
class TappableSign : public Component, public Tappable {
public:
    int Taps() const override { return 3; }
};
class Unrelated : public Component {};

// Lookups by class answer as dynamic_cast answers, by a base class and by another base of the
// component's class too, again and again, whatever order the components of an object come in.
TEST(ComponentLookup, FindsTheFirstComponentOfTheClassOrOfAClassBelowIt) {
    Scene scene{SceneServices{}};
    SceneObject& floor = scene.CreateObject("Floor");
    auto& sign = floor.AddComponent<TappableSign>();
    auto& speed = floor.AddComponent<SpeedBooster>();
    auto& profit = floor.AddComponent<ProfitBooster>();
    SceneObject& lift = scene.CreateObject("Lift");
    auto& liftProfit = lift.AddComponent<ProfitBooster>();
    auto& liftSign = lift.AddComponent<TappableSign>();

    for (int round = 0; round < 2; ++round) {  // the second time the kept answers are used
        EXPECT_EQ(floor.GetComponent<Component>(), &sign);
        EXPECT_EQ(floor.GetComponent<Booster>(), &speed);
        EXPECT_EQ(floor.GetComponent<SpeedBooster>(), &speed);
        EXPECT_EQ(floor.GetComponent<ProfitBooster>(), &profit);
        EXPECT_EQ(floor.GetComponent<Unrelated>(), nullptr);
        Tappable* tappable = floor.GetComponent<Tappable>();
        ASSERT_EQ(tappable, static_cast<Tappable*>(&sign));
        EXPECT_EQ(tappable->Taps(), 3);

        EXPECT_EQ(lift.GetComponent<Booster>(), &liftProfit);
        EXPECT_EQ(lift.GetComponent<SpeedBooster>(), nullptr);
        EXPECT_EQ(lift.GetComponent<Tappable>(), static_cast<Tappable*>(&liftSign));
        const Component& constSign = liftSign;
        EXPECT_EQ(constSign.As<Tappable>(), static_cast<const Tappable*>(&liftSign));
        EXPECT_EQ(constSign.As<Booster>(), nullptr);
        EXPECT_EQ(scene.FindComponent<SpeedBooster>(), &speed);
    }
}

TEST(ComponentLookup, SkipsDestroyedComponents) {
    Scene scene{SceneServices{}};
    scene.Start();
    SceneObject& floor = scene.CreateObject("Floor");
    auto& first = floor.AddComponent<SpeedBooster>();
    auto& second = floor.AddComponent<ProfitBooster>();
    ASSERT_EQ(floor.GetComponent<Booster>(), &first);
    scene.DestroyComponent(first);
    EXPECT_EQ(floor.GetComponent<Booster>(), &second) << "a destroyed component is not found while it waits to go";
    EXPECT_EQ(floor.GetComponent<SpeedBooster>(), nullptr);
    EXPECT_EQ(scene.FindComponent<Booster>(), &second);
    scene.AdvanceFrame(0.001);
    EXPECT_EQ(floor.GetComponent<Booster>(), &second);
}

}  // namespace
