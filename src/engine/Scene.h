#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentList.h"
#include "engine/FrameTime.h"
#include "engine/Gui.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/TemplateLibrary.h"
#include "platform/AdNetworks.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/DeviceServices.h"

class AudioBackend;
class CallbackQueue;
class Clock;
struct GameSettings;
class PreferenceStore;

// The services a scene runs with. The headless runner and the window differ only here.
struct SceneServices {
    PreferenceStore* preferences = nullptr;
    const Clock* clock = nullptr;
    AudioBackend* audio = nullptr;
    std::uint64_t randomSeed = 1;
    // The SDKs' callbacks, delivered at the start of every frame.
    CallbackQueue* callbacks = nullptr;
    AdNetworks ads{};
    // The settings of the build; the defaults when none are given.
    const GameSettings* settings = nullptr;
    DeviceServices device = {};
};

// One scene: the tree of objects, the frame loop that drives their components, timed tasks,
// calls by name, and the services the game reads (time, random numbers, preferences, clock, audio).
//
// Each frame runs, in order: the SDK callbacks queued since the last frame, the first-active hooks of components that
// are newly active, the fixed steps that scaled time owes, the frame hooks, the timed tasks that are due, the calls by
// name that are due, the GUI pass, and last the destruction of what was destroyed in the frame.
class Scene {
public:
    explicit Scene(SceneServices services);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Makes a copy from a template under the parent, at a world position if one is given.
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent,
                             std::optional<Vec3> worldPosition = std::nullopt);
    // Destroys the object and everything below it at the end of the frame.
    void Destroy(SceneObject& object);
    void DestroyComponent(Component& component);

    // The objects at the top of the scene, in order.
    const std::vector<std::unique_ptr<SceneObject>>& RootObjects() const;
    SceneObject* FindObject(std::string_view name) const;
    template <class T>
    T* FindComponent() const {
        Component* found = components.FindFirst(
            [](Component& component) { return !component.destroyed && component.As<T>() != nullptr; });
        return found ? found->As<T>() : nullptr;
    }

    // Runs the creation hooks of everything built so far, then delivers the first resume notification.
    void Start();
    bool Started() const { return started; }
    // Runs one frame that took this much real time.
    void AdvanceFrame(double realSeconds);
    void NotifyPause(bool paused);
    void NotifyQuit();

    const FrameTime& Time() const { return time; }
    void SetTimeScale(double scale) { time.timeScale = scale; }
    Random& Rng() { return random; }
    Application& App() { return application; }
    Gui& GuiPass() { return gui; }
    AssetLibrary<Sprite>& Sprites() { return sprites; }
    AssetLibrary<AudioClip>& AudioClips() { return audioClips; }
    TemplateLibrary& Templates() { return templates; }
    PreferenceStore& Preferences() const;
    const Clock& GetClock() const;
    AudioBackend& Audio() const;
    const AdNetworks& Ads() const { return services.ads; }
    const GameSettings& Settings() const;
    UrlOpener& Urls() const;
    Clipboard& GetClipboard() const;
    const DeviceScreen& GetScreen() const;
    const SystemInfo& System() const;
    LocalNotifications& Notifications() const;
    AttributionSdk& Attribution() const;
    AnalyticsSdk& Analytics() const;
    SavedGames& Saves() const;

    std::size_t LiveComponentCount() const { return components.Size(); }
    std::size_t RunningTaskCount() const { return tasks.size(); }

private:
    friend class Component;
    friend class SceneObject;

    struct RunningTask {
        Component* owner;
        Task task;
        bool cancelled = false;
    };
    struct PendingCall {
        Component* owner;
        std::string name;
        double dueTime;
        bool cancelled = false;
    };

    void Register(Component& component);
    // Lists or unlists the component for each hook it overrides, by whether it is due that hook now.
    void RefreshHookLists(Component& component);
    // Listed for the frame, fixed-step and GUI hooks: shown and past its first-active hook.
    static bool DueEveryFrameHook(const Component& component);
    void MarkComponentDestroyed(Component& component);
    void ReleaseHeldComponents();
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void StartTask(Component& owner, Task task);
    void StopTasks(const Component& owner);
    void ScheduleCall(Component& owner, std::string name, double delay);
    void CancelCalls(const Component& owner, std::string_view name);
    bool HasCall(const Component& owner, std::string_view name) const;
    bool Resume(RunningTask& running);
    void RunFirstActiveHooks();
    void RunFixedSteps();
    void RunTasks();
    void RunCalls();
    void DestroyPending();
    void MarkDestroyed(SceneObject& object);
    void AfterReparenting(SceneObject& object);

    SceneServices services;
    FrameTime time;
    double fixedTime = 0;
    Random random;
    Application application;
    Gui gui;
    AssetLibrary<Sprite> sprites;
    AssetLibrary<AudioClip> audioClips;
    TemplateLibrary templates;
    std::unique_ptr<SceneObject> root;
    std::uint64_t nextCreationOrder = 0;
    ComponentList components;  // every component, in creation order
    // Those due each hook now: created, shown and not yet first active; shown and first active.
    ComponentList awaitingFirstActive;
    ComponentList frameTakers;
    ComponentList fixedStepTakers;
    ComponentList guiTakers;
    std::vector<RunningTask> tasks;
    std::vector<PendingCall> calls;
    std::vector<SceneObject*> objectsToDestroy;
    std::vector<Component*> componentsToDestroy;
    std::vector<Component*> destroyedComponents;  // every component marked since the last frame's end
    std::vector<SceneObject*> doomedBranch;       // kept between frames, so destroying allocates nothing
    std::vector<SceneObject*> doomedTops;
    int creationHeld = 0;  // while a copy is being built, the components added meanwhile wait to be created
    std::vector<Component*> heldForCreation;
    bool started = false;
};
