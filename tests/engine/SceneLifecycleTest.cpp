/*
 * Pins down which lifecycle hooks a component gets, in what order and how often, as objects are
 * started, shown, hidden, copied and destroyed. Each HookRecorder writes "label.Hook" to the
 * fixture's log, and taking the log empties it, so an expectation covers only what happened since
 * the last look. Create and Shown come as soon as a started scene shows the object, FirstActive
 * waits for the next frame, and destruction silences a component at once but removes it at the end
 * of the frame. Callbacks set on a recorder let a test act from inside a hook.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/HookRecorder.h"
#include "engine/ObjectTemplate.h"
#include "engine/Scene.h"

namespace {

using Hooks = std::vector<std::string>;

class SceneLifecycle : public testing::Test {
protected:
    // Returns the recorder so that a test can disable it or set its callbacks. The label must
    // differ within a test for the log lines to be told apart.
    HookRecorder& Recorder(SceneObject& object, std::string label) {
        return object.AddComponent<HookRecorder>(log, std::move(label));
    }
    // The hooks called since the last look.
    Hooks Take() { return std::exchange(log, {}); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.AdvanceFrame(0.001);  // far shorter than a fixed step: no step comes in these few frames
        }
    }

    // Declared before the scene so that it outlives the recorders, which write to it by reference.
    Hooks log;
    Scene scene{SceneServices{}};
};

TEST_F(SceneLifecycle, StartCreatesActiveComponentsInOrderThenResumesThem) {
    SceneObject& floor = scene.CreateObject("Floor");
    Recorder(floor, "machine");
    // A disabled component on a shown object is still created and resumed; it misses only Shown
    // and FirstActive.
    Recorder(floor, "belt").SetEnabled(false);
    SceneObject& panel = scene.CreateObject("Panel");
    panel.SetActive(false);
    Recorder(panel, "panel");
    Recorder(panel.AddChild("Label"), "label");
    EXPECT_EQ(Take(), Hooks{});

    scene.Start();
    // Create and Shown go together, one component after the other, while Resume comes in a second
    // pass once they have all been created. The hidden panel gets nothing.
    EXPECT_EQ(Take(), (Hooks{"machine.Create", "machine.Shown", "belt.Create", "machine.Resume", "belt.Resume"}));

    Frames(1);
    EXPECT_EQ(Take(), Hooks{"machine.FirstActive"});

    panel.SetActive(true);
    // What is first shown after the start is created inside SetActive and gets no Resume, which
    // belongs to the start and to the end of a pause.
    EXPECT_EQ(Take(), (Hooks{"panel.Create", "panel.Shown", "label.Create", "label.Shown"}));
    Frames(1);
    EXPECT_EQ(Take(), (Hooks{"panel.FirstActive", "label.FirstActive"}));
}

TEST_F(SceneLifecycle, ShownAndHiddenFollowEnablingAndActivation) {
    SceneObject& floor = scene.CreateObject("Floor");
    SceneObject& machine = floor.AddChild("Machine");
    HookRecorder& recorder = Recorder(machine, "machine");
    scene.Start();
    Take();

    // The steps build on each other: each starts from the state the one before left, so they can't
    // be reordered or dropped singly.
    struct Step {
        const char* what;
        std::function<void()> act;
        Hooks expected;
    };
    // A component counts as shown when it is enabled and its object and all parents are active. A
    // hook comes only when that combined answer changes: with the floor hidden, hiding the machine
    // changes nothing, and showing the floor again changes nothing while the machine itself is
    // hidden.
    const Step steps[] = {
        {"disable", [&] { recorder.SetEnabled(false); }, {"machine.Hidden"}},
        {"disable again", [&] { recorder.SetEnabled(false); }, {}},
        {"enable", [&] { recorder.SetEnabled(true); }, {"machine.Shown"}},
        {"hide the parent", [&] { floor.SetActive(false); }, {"machine.Hidden"}},
        {"hide the object under a hidden parent", [&] { machine.SetActive(false); }, {}},
        {"show the parent while the object is hidden", [&] { floor.SetActive(true); }, {}},
        {"disable while hidden", [&] { recorder.SetEnabled(false); }, {}},
        {"show the object while disabled", [&] { machine.SetActive(true); }, {}},
        {"enable", [&] { recorder.SetEnabled(true); }, {"machine.Shown"}},
        {"move under a hidden parent",
         [&] {
             SceneObject& store = scene.CreateObject("Store");
             store.SetActive(false);
             // The machine stays active and enabled itself. The new parent alone hides it.
             machine.SetParent(&store);
         },
         {"machine.Hidden"}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Take(), step.expected) << step.what;
    }
    EXPECT_EQ(recorder.frames, 0) << "no frame has run yet";
}

TEST_F(SceneLifecycle, FirstActiveRunsOnceBeforeTheFirstFrameHook) {
    SceneObject& floor = scene.CreateObject("Floor");
    HookRecorder& worker = Recorder(floor, "worker");
    HookRecorder& truck = Recorder(floor, "truck");
    truck.logEveryFrameHook = true;
    truck.SetEnabled(false);
    worker.whenFrame = [&] {
        if (scene.Time().frameCount == 2) {
            truck.SetEnabled(true);  // shown at once, first active at the start of the next frame
        }
    };
    // Nothing calls Start here: the first frame starts the scene itself, which is why Create and
    // Resume lead the log.
    Frames(2);
    EXPECT_EQ(Take(), (Hooks{"worker.Create", "worker.Shown", "truck.Create", "worker.Resume", "truck.Resume",
                             "worker.FirstActive", "truck.Shown"}));
    Frames(1);
    // The truck was enabled during frame 2 but has neither FirstActive nor a frame hook until
    // frame 3, where FirstActive comes first.
    EXPECT_EQ(Take(), (Hooks{"truck.FirstActive", "truck.Frame", "truck.Gui"}));

    truck.logEveryFrameHook = false;
    // Disabling and hiding bring Hidden and Shown again, but not a second FirstActive. The
    // object's two components are hidden in the order they were added, and shown in that order
    // too.
    truck.SetEnabled(false);
    truck.SetEnabled(true);
    floor.SetActive(false);
    floor.SetActive(true);
    Frames(2);
    EXPECT_EQ(Take(),
              (Hooks{"truck.Hidden", "truck.Shown", "worker.Hidden", "truck.Hidden", "worker.Shown", "truck.Shown"}));
    // The worker ran in all 2 + 1 + 2 frames; the truck missed the first two and ran in 1 + 2.
    EXPECT_EQ(worker.frames, 5);
    EXPECT_EQ(truck.frames, 3);
}

TEST_F(SceneLifecycle, ComponentAddedDuringAHookIsCreatedAtOnceAndFramesFromTheNextFrame) {
    SceneObject& floor = scene.CreateObject("Floor");
    HookRecorder& worker = Recorder(floor, "worker");
    HookRecorder* late = nullptr;
    worker.whenFrame = [&] {
        // Without this check the worker would add another component in each frame.
        if (!late) {
            late = &Recorder(floor, "late");
            // Makes a frame hook visible, so the log would show it if the new component ran in the
            // frame that added it.
            late->logEveryFrameHook = true;
        }
    };
    // This adds a component from inside the worker's Create. The new one is created and shown
    // before the worker's own Shown, and the Resume pass still finds it.
    worker.whenCreated = [&] { Recorder(floor, "early"); };
    scene.Start();
    EXPECT_EQ(Take(),
              (Hooks{"worker.Create", "early.Create", "early.Shown", "worker.Shown", "worker.Resume", "early.Resume"}));

    Frames(1);
    EXPECT_EQ(Take(), (Hooks{"worker.FirstActive", "early.FirstActive", "late.Create", "late.Shown"}));
    Frames(1);
    EXPECT_EQ(Take(), (Hooks{"late.FirstActive", "late.Frame", "late.Gui"}));
}

TEST_F(SceneLifecycle, CopiesAreCreatedWholeWithReferencesIntoThemselves) {
    // The recipe runs anew for each copy, so the references it makes join parts of the same copy.
    const ObjectTemplate boxTemplate("Box", [this](SceneObject& box) {
        HookRecorder& holder = Recorder(box, "holder");
        HookRecorder& label = Recorder(box.AddChild("Label"), "label");
        holder.partner = &label;
        // Runs in the holder's Create. Seeing the label there proves that the whole recipe
        // finished before the first hook, although the label's own Create comes later.
        holder.whenCreated = [this, &holder] { log.push_back(holder.partner ? "holder sees label" : "holder alone"); };
    });
    SceneObject& belt = scene.CreateObject("Belt");
    belt.localScale = {2, 2, 1};
    scene.Start();

    SceneObject& first = scene.Instantiate(boxTemplate, &belt, Vec3{10, 20, 0});
    EXPECT_EQ(Take(), (Hooks{"holder.Create", "holder sees label", "holder.Shown", "label.Create", "label.Shown"}));
    SceneObject& second = scene.Instantiate(boxTemplate, &belt);

    EXPECT_EQ(first.Name(), "Box");
    EXPECT_EQ(first.WorldPosition(), (Vec3{10, 20, 0}));
    // The position given is in world space. Under a belt scaled by 2 in x and y, world {10, 20}
    // becomes local {5, 10}.
    EXPECT_EQ(first.localPosition, (Vec3{5, 10, 0}));
    EXPECT_EQ(first.GetComponent<HookRecorder>()->partner, first.Child(0)->GetComponent<HookRecorder>());
    // Each copy points at its own label, not at that of the first copy.
    EXPECT_EQ(second.GetComponent<HookRecorder>()->partner, second.Child(0)->GetComponent<HookRecorder>());
}

TEST_F(SceneLifecycle, CopiesWaitForTheStartOrForBeingShown) {
    const ObjectTemplate crateTemplate("Crate", [this](SceneObject& crate) { Recorder(crate, "crate"); });
    // The scene hasn't started, so the copy is built but its hooks wait. It is there when the
    // scene starts and so gets Resume as well, unlike the later copy that waits for its store to
    // be shown.
    scene.Instantiate(crateTemplate, nullptr);
    EXPECT_EQ(Take(), Hooks{});
    SceneObject& hiddenStore = scene.CreateObject("Store");
    hiddenStore.SetActive(false);
    scene.Start();
    EXPECT_EQ(Take(), (Hooks{"crate.Create", "crate.Shown", "crate.Resume"}));

    scene.Instantiate(crateTemplate, &hiddenStore);
    EXPECT_EQ(Take(), Hooks{});
    hiddenStore.SetActive(true);
    EXPECT_EQ(Take(), (Hooks{"crate.Create", "crate.Shown"}));
}

TEST_F(SceneLifecycle, CopyThatHidesItselfWhileBuiltIsCreatedWhenShown) {
    const ObjectTemplate panelTemplate("Popup", [this](SceneObject& popup) {
        Recorder(popup, "popup");
        // The copy is already hidden when its recipe ends, so not even Create runs until it is
        // shown.
        popup.SetActive(false);
    });
    scene.Start();
    SceneObject& popup = scene.Instantiate(panelTemplate, nullptr);
    EXPECT_EQ(Take(), Hooks{});
    popup.SetActive(true);
    EXPECT_EQ(Take(), (Hooks{"popup.Create", "popup.Shown"}));
}

TEST_F(SceneLifecycle, NestedCopyPlacedOutsideItsOuterCopyIsCreated) {
    SceneObject& store = scene.CreateObject("Store");
    const ObjectTemplate coinTemplate("Coin", [this](SceneObject& coin) { Recorder(coin, "coin"); });
    const ObjectTemplate truckTemplate("Truck", [&](SceneObject& truck) {
        Recorder(truck, "truck");
        // The coin goes under the store, not under the truck being built, so creating the truck's
        // own tree would miss it. Its hooks wait for the outer copy and come after the truck's.
        scene.Instantiate(coinTemplate, &store);
    });
    scene.Start();
    scene.Instantiate(truckTemplate, nullptr);
    EXPECT_EQ(Take(), (Hooks{"truck.Create", "truck.Shown", "coin.Create", "coin.Shown"}));
}

TEST_F(SceneLifecycle, CopyWhoseRecipeFailsLeavesNothingHalfMade) {
    const ObjectTemplate brokenTemplate("Broken", [this](SceneObject& broken) {
        Recorder(broken, "broken");
        // A new object has no children, so this throws after the recorder was already added and
        // leaves a half-built copy to be cleared away.
        broken.Child(3);
    });
    const ObjectTemplate crateTemplate("Crate", [this](SceneObject& crate) { Recorder(crate, "crate"); });
    scene.Start();
    EXPECT_THROW(scene.Instantiate(brokenTemplate, nullptr), std::out_of_range);
    Frames(1);
    EXPECT_EQ(scene.FindObject("Broken"), nullptr);

    scene.Instantiate(crateTemplate, nullptr);
    // The log wasn't taken since the start, so this also shows that the broken copy got no hooks.
    // The crate is created at once, so the failure did not leave the scene waiting for a copy to
    // finish.
    EXPECT_EQ(Take(), (Hooks{"crate.Create", "crate.Shown"}));
    EXPECT_THROW(scene.Instantiate(ObjectTemplate{}, nullptr), std::invalid_argument);
}

TEST_F(SceneLifecycle, DestroyedMidFrameGetsNoMoreHooksAndGoesAtTheEndOfTheFrame) {
    SceneObject& floor = scene.CreateObject("Floor");
    HookRecorder& worker = Recorder(floor, "worker");
    SceneObject& box = floor.AddChild("Box");
    HookRecorder& boxRecorder = Recorder(box, "box");
    Recorder(box.AddChild("Price"), "price");
    // With frame hooks logged, a box that still ran after its destruction would show up in the
    // log.
    boxRecorder.logEveryFrameHook = true;
    Frames(1);
    Take();
    const std::size_t componentsBefore = scene.LiveComponentCount();

    // The worker was added before the box and runs earlier in the frame, so the box is destroyed
    // before its turn. Searches by name miss it at once, while the child count drops only when the
    // frame ends.
    worker.whenFrame = [&] {
        scene.Destroy(box);
        EXPECT_EQ(scene.FindObject("Box"), nullptr);
        EXPECT_EQ(floor.FindChild("Box"), nullptr);
        EXPECT_EQ(floor.ChildCount(), 1u) << "still there until the frame ends";
    };
    Frames(1);
    EXPECT_EQ(Take(), (Hooks{"box.Hidden", "price.Hidden"}));
    EXPECT_EQ(floor.ChildCount(), 0u);
    // The box's recorder and that of its child Price are gone.
    EXPECT_EQ(scene.LiveComponentCount(), componentsBefore - 2);

    // The callback refers to the box, which no longer exists, so it must not run again.
    worker.whenFrame = {};
    scene.Destroy(floor);
    // Destroying twice is harmless: Hidden is logged once. The pause that follows doesn't reach
    // the worker either, though its object still exists.
    scene.Destroy(floor);
    scene.NotifyPause(true);
    Frames(1);
    EXPECT_EQ(Take(), Hooks{"worker.Hidden"});
    EXPECT_TRUE(scene.RootObjects().empty());
}

TEST_F(SceneLifecycle, DestroyedComponentGoesAndItsObjectStays) {
    SceneObject& truck = scene.CreateObject("Truck");
    HookRecorder& engine = Recorder(truck, "engine");
    HookRecorder& horn = Recorder(truck, "horn");
    int engineFrames = 0;
    // Counts outside the component, because the engine is gone when the total is checked.
    engine.whenFrame = [&] { ++engineFrames; };
    Frames(1);
    Take();
    scene.DestroyComponent(engine);
    // The engine was added first, so finding the horn shows that lookups skip a destroyed
    // component before the frame removes it.
    EXPECT_EQ(truck.GetComponent<HookRecorder>(), &horn);
    EXPECT_EQ(scene.FindComponent<HookRecorder>(), &horn);
    Frames(1);
    EXPECT_EQ(Take(), Hooks{"engine.Hidden"});
    EXPECT_EQ(truck.Components().size(), 1u);
    EXPECT_EQ(engineFrames, 1);
    EXPECT_EQ(horn.frames, 2);
}

TEST_F(SceneLifecycle, WhatIsAddedToADestroyedObjectGoesWithIt) {
    SceneObject& box = scene.CreateObject("Box");
    SceneObject& store = scene.CreateObject("Store");
    SceneObject& crate = store.AddChild("Crate");
    Recorder(crate, "crate");
    Frames(1);
    Take();
    const std::size_t componentsBefore = scene.LiveComponentCount();

    scene.Destroy(box);
    // The destroyed box exists until the frame ends and can still be given components, children or
    // an existing object. The new ones are never created; the crate, which was shown, gets its
    // Hidden.
    Recorder(box, "sticker");
    Recorder(box.AddChild("Lid"), "lid");
    crate.SetParent(&box);
    Frames(2);
    EXPECT_EQ(Take(), Hooks{"crate.Hidden"});
    // Only the crate was counted before. The sticker and the lid were added after the count, so
    // they must be gone too for it to be one lower.
    EXPECT_EQ(scene.LiveComponentCount(), componentsBefore - 1);
    EXPECT_EQ(store.ChildCount(), 0u);
}

TEST_F(SceneLifecycle, HooksOfWhatIsDestroyedMayDestroyMore) {
    SceneObject& truck = scene.CreateObject("Truck");
    SceneObject& popup = scene.CreateObject("IncomePopup");
    SceneObject& lift = scene.CreateObject("Lift");
    HookRecorder& truckRecorder = Recorder(truck, "truck");
    HookRecorder& popupRecorder = Recorder(popup, "popup");
    Recorder(popup, "coins");
    HookRecorder& liftRecorder = Recorder(lift, "lift");
    Frames(1);
    Take();

    // Starts a chain: hiding the truck destroys the pop-up, and hiding that destroys the lift's
    // recorder. Components are thus added and removed while a destruction is under way, and one
    // frame must settle it all.
    truckRecorder.whenHidden = [&] {
        scene.Destroy(popup);
        Recorder(truck, "late");
    };
    popupRecorder.whenHidden = [&] { scene.DestroyComponent(liftRecorder); };
    scene.Destroy(truck);
    Frames(1);
    EXPECT_EQ(Take(), (Hooks{"truck.Hidden", "popup.Hidden", "coins.Hidden", "lift.Hidden"}));
    ASSERT_EQ(scene.RootObjects().size(), 1u);
    // The lift lost only its component, so its object stays as the last root.
    EXPECT_EQ(scene.RootObjects()[0].get(), &lift);
    EXPECT_EQ(scene.LiveComponentCount(), 0u);
}

TEST_F(SceneLifecycle, PauseResumeAndQuitReachCreatedComponentsOfShownObjects) {
    SceneObject& floor = scene.CreateObject("Floor");
    Recorder(floor, "worker");
    // Pause, Resume and Quit ask only whether the component was created and its object is shown,
    // so a disabled one hears them. The hidden panel was never created and hears nothing.
    Recorder(floor, "idle").SetEnabled(false);
    SceneObject& panel = scene.CreateObject("Panel");
    panel.SetActive(false);
    Recorder(panel, "panel");
    Frames(1);
    Take();

    scene.NotifyPause(true);
    EXPECT_TRUE(scene.App().paused);
    scene.NotifyPause(false);
    EXPECT_FALSE(scene.App().paused);
    scene.NotifyQuit();
    EXPECT_EQ(Take(),
              (Hooks{"worker.Pause", "idle.Pause", "worker.Resume", "idle.Resume", "worker.Quit", "idle.Quit"}));
}

}  // namespace
