/*
 * Checks the pool of box copies that each shown floor holds: its size, that production leaves it
 * alone, and which copy a request returns. Requests take the first hidden copy in list order, and
 * hiding a copy is all it takes to give it back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "floor/BoxBehavior.h"
#include "floor/Pul.h"
#include "game/GameManager.h"
#include "persistence/SaveManager.h"
#include "scene/GameFixture.h"

namespace {

class PulTest : public GameFixture {
protected:
    void SetUp() override { StartGameWithFirstFloor(); }
    static Pul& PoolOf(int floor) {
        return *SaveManager::SM->workersMachinery.at(static_cast<std::size_t>(floor))->GetComponent<Pul>();
    }
};

TEST_F(PulTest, EachShownFloorHoldsEightyHiddenCopiesOfTheBoxUnderItsBoxParent) {
    const Pul& pool = PoolOf(0);
    ASSERT_EQ(pool.objects.size(), 80u);
    for (const SceneObject* copy : pool.objects) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Parent(), pool.rootSpawn);
        EXPECT_NE(copy->GetComponent<BoxBehavior>(), nullptr);
    }
    // Production makes its boxes anew: after a minute of boxes every copy still waits, where it was made.
    RunSeconds(60);
    // A minute at 1.5 s a box makes about 40, so more than 30 stored shows that production really
    // ran while the pool stayed unused.
    EXPECT_GT(GameManager::GM->statistics.boxesStored, 30);
    EXPECT_TRUE(std::none_of(pool.objects.begin(), pool.objects.end(),
                             [](const SceneObject* copy) { return copy->ActiveSelf(); }));
    EXPECT_EQ(pool.objects.front()->localPosition.x, 0);
    EXPECT_EQ(PoolOf(1).objects.size(), 80u) << "the next floor is shown, locked, with its pool";
}

TEST_F(PulTest, ARequestShowsTheFirstHiddenCopyAndWhenAllAreInUseGivesTheLastAgain) {
    Pul& pool = PoolOf(0);
    SceneObject* first = pool.GetObject();
    EXPECT_EQ(first, pool.objects[0]);
    EXPECT_TRUE(first->ActiveSelf());
    // None is hidden in between, so requests 2 to 80 walk through the list in order and leave no
    // copy free.
    for (int i = 1; i < 80; ++i) {
        EXPECT_EQ(pool.GetObject(), pool.objects[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(pool.GetObject(), pool.objects[79]) << "the 81st request";
    EXPECT_TRUE(pool.objects[79]->ActiveSelf());
    // The search prefers a hidden copy, so index 5 is returned instead of the last one again.
    pool.objects[5]->SetActive(false);
    EXPECT_EQ(pool.GetObject(), pool.objects[5]) << "a copy hidden again is free again";
}

}  // namespace
