#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace {

// Counts each of the hooks the scene calls over and over.
struct HookCounts {
    int firstActive = 0;
    int frames = 0;
    int fixedSteps = 0;
    int guiPasses = 0;

    friend bool operator==(const HookCounts&, const HookCounts&) = default;
};

// Components that override their hooks in every way a class can: the scene must call each one.
class PublicOverrides : public Component {
public:
    explicit PublicOverrides(HookCounts& hookCounts) : counts(hookCounts) {}
    void OnFirstActive() override { ++counts.firstActive; }
    void OnFrame() override { ++counts.frames; }
    void OnFixedStep() override { ++counts.fixedSteps; }
    void OnGui(Gui&) override { ++counts.guiPasses; }

private:
    HookCounts& counts;
};

class PrivateOverrides : public Component {
public:
    explicit PrivateOverrides(HookCounts& hookCounts) : counts(hookCounts) {}

private:
    void OnFirstActive() override { ++counts.firstActive; }
    void OnFrame() override { ++counts.frames; }
    void OnFixedStep() override { ++counts.fixedSteps; }
    void OnGui(Gui&) override { ++counts.guiPasses; }

    HookCounts& counts;
};

// The frame hook lives in a base class the added class inherits without overriding again.
class FrameInBase : public Component {
public:
    explicit FrameInBase(HookCounts& hookCounts) : counts(hookCounts) {}

protected:
    void OnFrame() override { ++counts.frames; }
    HookCounts& counts;
};
class InheritsFrame : public FrameInBase {
public:
    using FrameInBase::FrameInBase;
};

class SealedOverrides final : public Component {
public:
    explicit SealedOverrides(HookCounts& hookCounts) : counts(hookCounts) {}

protected:
    void OnFrame() override { ++counts.frames; }
    void OnGui(Gui&) override { ++counts.guiPasses; }

private:
    HookCounts& counts;
};

// Overloads its frame hook's name: the overload does not hide the override from the scene.
class OverloadsFrame : public Component {
public:
    explicit OverloadsFrame(HookCounts& hookCounts) : counts(hookCounts) {}
    void OnFrame(int extra) { counts.frames += extra; }

protected:
    void OnFrame() override { ++counts.frames; }

private:
    HookCounts& counts;
};

// Keeps the base hooks: nothing of the frame loop is owed to it.
class OnlyShown : public Component {
protected:
    void OnShown() override {}
};

static_assert(!OverriddenHooks<OnlyShown>().Any());
static_assert(OverriddenHooks<InheritsFrame>().frame && !OverriddenHooks<InheritsFrame>().gui);
static_assert(OverriddenHooks<PrivateOverrides>().fixedStep);

TEST(HookLists, EveryWayOfOverridingAHookGetsItCalled) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&, HookCounts&)> add;
        HookCounts expected;
    };
    // Two frames of 0.05 s: one first-active, two frames, five fixed steps of 0.02 s, two GUI passes.
    const Case cases[] = {
        {"public", [](SceneObject& o, HookCounts& c) { o.AddComponent<PublicOverrides>(c); }, {1, 2, 5, 2}},
        {"private", [](SceneObject& o, HookCounts& c) { o.AddComponent<PrivateOverrides>(c); }, {1, 2, 5, 2}},
        {"in a base class", [](SceneObject& o, HookCounts& c) { o.AddComponent<InheritsFrame>(c); }, {0, 2, 0, 0}},
        {"final class", [](SceneObject& o, HookCounts& c) { o.AddComponent<SealedOverrides>(c); }, {0, 2, 0, 2}},
        {"overloaded name", [](SceneObject& o, HookCounts& c) { o.AddComponent<OverloadsFrame>(c); }, {0, 2, 0, 0}},
    };
    for (const Case& test : cases) {
        Scene scene{SceneServices{}};
        HookCounts counts;
        test.add(scene.CreateObject("Machine"), counts);
        scene.AdvanceFrame(0.05);
        scene.AdvanceFrame(0.05);
        EXPECT_EQ(counts, test.expected) << test.what;
    }
}

// One of many components whose hooks check, each time they are called, that the scene called them
// in creation order and passed over only components that were not due the hook at that moment. The
// random changes they make during the hooks, and between frames, show and hide, enable and disable,
// destroy and add components at every place in the lists.
class Witness;

struct WitnessWorld {
    enum class Pass { FirstActive, Frame };

    Scene scene{SceneServices{}};
    std::vector<Witness*> witnesses;  // in creation order; the doomed ones until they are gone
    std::set<const Witness*> doomed;  // destroyed: gone at the end of the frame
    std::vector<SceneObject*> groups;
    std::mt19937 random{7};
    Pass pass = Pass::FirstActive;
    std::size_t reached = 0;  // the witnesses before this index were reached in the pass now running
    std::size_t passEnd = 0;  // the witnesses from this index on came during the pass: it skips them
    std::vector<std::string> failures;
    std::vector<int> pausedOrder;
    int nextLabel = 0;

    void AddWitness(SceneObject& group);
    void ChangeSomething();
    void Reached(const Witness& witness, Pass hook, bool due);
    // Checks that the pass left out no witness due its hook, from where it was up to the index.
    void PassedOver(std::size_t upTo);
    void AdvanceFrame();
};

class Witness : public Component {
public:
    Witness(WitnessWorld& witnessWorld, int witnessLabel) : label(witnessLabel), world(witnessWorld) {}

    int label;
    bool created = false;
    bool firstActiveSeen = false;

    bool DueFirstActive() const { return created && !firstActiveSeen && IsActiveAndEnabled(); }
    bool DueFrame() const { return firstActiveSeen && IsActiveAndEnabled(); }

protected:
    void OnCreate() override { created = true; }
    void OnFirstActive() override {
        world.Reached(*this, WitnessWorld::Pass::FirstActive, DueFirstActive());
        firstActiveSeen = true;
        world.ChangeSomething();
    }
    void OnFrame() override {
        world.Reached(*this, WitnessWorld::Pass::Frame, DueFrame());
        world.ChangeSomething();
    }
    void OnPause() override { world.pausedOrder.push_back(label); }

private:
    WitnessWorld& world;
};

void WitnessWorld::AddWitness(SceneObject& group) {
    SceneObject& holder = group.AddChild("Witness");
    witnesses.push_back(&holder.AddComponent<Witness>(*this, nextLabel++));
}

void WitnessWorld::Reached(const Witness& witness, Pass hook, bool due) {
    const std::string what =
        (hook == Pass::FirstActive ? "first-active hook of " : "frame hook of ") + std::to_string(witness.label);
    if (hook == Pass::Frame && pass == Pass::FirstActive) {
        PassedOver(passEnd);  // the first-active pass is over
        pass = Pass::Frame;
        reached = 0;
        passEnd = witnesses.size();
    }
    if (hook != pass) {
        failures.push_back(what + " out of its pass");
    }
    const auto at = std::find(witnesses.begin(), witnesses.end(), &witness);
    const auto index = static_cast<std::size_t>(at - witnesses.begin());
    if (!due) {
        failures.push_back(what + ", not due it");
    }
    if (index < reached || index >= passEnd) {
        failures.push_back(what + ", out of creation order or added during the pass");
    }
    PassedOver(index);
    reached = index + 1;
}

void WitnessWorld::PassedOver(std::size_t upTo) {
    for (std::size_t i = reached; i < upTo; ++i) {
        const Witness& skipped = *witnesses[i];
        if (doomed.contains(&skipped)) {
            continue;  // never due a hook again, and maybe gone already
        }
        if (pass == Pass::FirstActive ? skipped.DueFirstActive() : skipped.DueFrame()) {
            failures.push_back("a pass left out " + std::to_string(skipped.label) + ", due its hook");
        }
    }
    reached = std::max(reached, upTo);
}

void WitnessWorld::AdvanceFrame() {
    pass = Pass::FirstActive;
    reached = 0;
    passEnd = witnesses.size();
    scene.AdvanceFrame(0.001);
    if (pass == Pass::FirstActive) {
        PassedOver(passEnd);
        pass = Pass::Frame;
        reached = 0;
        passEnd = witnesses.size();
    }
    PassedOver(passEnd);
    std::erase_if(witnesses, [this](const Witness* witness) { return doomed.contains(witness); });
    doomed.clear();  // gone with the frame
}

void WitnessWorld::ChangeSomething() {
    const auto pick = [this](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    std::vector<Witness*> alive;
    std::copy_if(witnesses.begin(), witnesses.end(), std::back_inserter(alive),
                 [this](const Witness* witness) { return !doomed.contains(witness); });
    switch (pick(8)) {
        case 0:
        case 1: {
            Witness& target = *alive[pick(alive.size())];
            target.SetEnabled(!target.Enabled());
            break;
        }
        case 2:
        case 3: {
            SceneObject& holder = alive[pick(alive.size())]->Object();
            holder.SetActive(!holder.ActiveSelf());
            break;
        }
        case 4: {
            SceneObject& group = *groups[pick(groups.size())];
            group.SetActive(!group.ActiveSelf());
            break;
        }
        case 5:
            if (alive.size() > 20) {
                Witness& target = *alive[pick(alive.size())];
                doomed.insert(&target);
                scene.Destroy(target.Object());
            }
            break;
        case 6:
            AddWitness(*groups[pick(groups.size())]);
            break;
        default:
            break;  // some hooks change nothing
    }
}

TEST(HookLists, EachPassCallsInCreationOrderExactlyThoseDueTheHookWhenReached) {
    WitnessWorld world;
    for (int g = 0; g < 4; ++g) {
        world.groups.push_back(&world.scene.CreateObject("Group" + std::to_string(g)));
    }
    for (int i = 0; i < 60; ++i) {
        world.AddWitness(*world.groups[static_cast<std::size_t>(i) % world.groups.size()]);
    }
    world.scene.Start();
    for (int frame = 0; frame < 400; ++frame) {
        world.AdvanceFrame();
        for (int change = 0; change < 3; ++change) {
            world.ChangeSomething();  // between frames too, as taps do
        }
        if (frame % 50 == 49) {
            world.pausedOrder.clear();
            world.scene.NotifyPause(true);
            std::vector<int> expected;
            for (const Witness* witness : world.witnesses) {
                if (witness->created && !world.doomed.contains(witness) && witness->Object().ActiveInHierarchy()) {
                    expected.push_back(witness->label);
                }
            }
            EXPECT_EQ(world.pausedOrder, expected) << "pause notifications in creation order, frame " << frame;
            world.scene.NotifyPause(false);
        }
    }
    EXPECT_GT(world.nextLabel, 150) << "witnesses came and went";
    EXPECT_EQ(world.failures, std::vector<std::string>{});
}

}  // namespace
