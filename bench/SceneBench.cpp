#include <benchmark/benchmark.h>

#include <string>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

constexpr int kFloors = 200;
constexpr double kSixtyFps = 1.0 / 60;

// Moves its object a little every frame, as a belt moves its boxes.
class Slider : public Component {
protected:
    void OnFrame() override { Object().Translate({static_cast<float>(Time().deltaTime) * 10, 0, 0}); }
};

// Keeps one task running that wakes every frame, as the game's blinking and counting routines do.
class FrameTicker : public Component {
public:
    int ticks = 0;

protected:
    void OnCreate() override { StartTask(Tick()); }

private:
    Task Tick() {
        while (true) {
            co_await NextFrame{};
            ++ticks;
        }
    }
};

// A building of floors, ten components each: mostly widgets that only hold state, an animator and
// a slider with frame work, and a ticker with a running task.
void BuildFloor(Scene& scene, int index) {
    SceneObject& floor = scene.CreateObject("FLOOR" + std::to_string(index));
    floor.localPosition = {0, static_cast<float>(index) * 300, 0};
    floor.AddComponent<Image>();
    floor.AddComponent<FrameTicker>();
    SceneObject& machine = floor.AddChild("Machine");
    machine.AddComponent<Image>();
    machine.AddComponent<Animator>().Play("Work");
    SceneObject& belt = floor.AddChild("Belt");
    belt.AddComponent<RawImage>();
    belt.AddChild("Box").AddComponent<Slider>();
    SceneObject& button = floor.AddChild("UpgradeButton");
    button.AddComponent<Image>();
    button.AddComponent<Button>();
    button.AddChild("Price").AddComponent<Text>().text = "1.5K";
    floor.AddChild("Level").AddComponent<Text>().text = "Lv 12";
}

void BuildBuilding(Scene& scene) {
    for (int i = 0; i < kFloors; ++i) {
        BuildFloor(scene, i);
    }
    scene.Start();
}

void OneFrame(benchmark::State& state) {
    Scene scene{SceneServices{}};
    BuildBuilding(scene);
    for (auto _ : state) {
        scene.AdvanceFrame(kSixtyFps);
    }
    state.counters["components"] = static_cast<double>(scene.LiveComponentCount());
    state.counters["tasks"] = static_cast<double>(scene.RunningTaskCount());
}
BENCHMARK(OneFrame)->Unit(benchmark::kNanosecond);

// The same building while boxes come and go: one box is copied and one destroyed every frame.
void OneFrameWithBoxesComingAndGoing(benchmark::State& state) {
    Scene scene{SceneServices{}};
    BuildBuilding(scene);
    SceneObject& store = scene.CreateObject("Store");
    const ObjectTemplate boxTemplate("Box", [](SceneObject& box) {
        box.AddComponent<Image>();
        box.AddComponent<Slider>();
        box.AddChild("Price").AddComponent<Text>().text = "25";
    });
    for (int i = 0; i < 20; ++i) {
        scene.Instantiate(boxTemplate, &store);
    }
    for (auto _ : state) {
        scene.Destroy(*store.Child(0));
        scene.Instantiate(boxTemplate, &store);
        scene.AdvanceFrame(kSixtyFps);
    }
    state.counters["components"] = static_cast<double>(scene.LiveComponentCount());
}
BENCHMARK(OneFrameWithBoxesComingAndGoing)->Unit(benchmark::kNanosecond);

}  // namespace
