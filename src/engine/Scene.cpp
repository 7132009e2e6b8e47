#include "engine/Scene.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "platform/CallbackQueue.h"
#include "platform/GameSettings.h"

namespace {
// Scene and real time are sums of frame times: without a little slack, accumulated rounding would
// push a wait or a step that ends exactly on a frame into the next one.
constexpr double kTimeSlack = 1e-9;
}  // namespace

Scene::Scene(SceneServices sceneServices)
    : services(sceneServices), random(sceneServices.randomSeed), root(std::make_unique<SceneObject>(*this, "Scene")) {}

Scene::~Scene() {
    // Tasks refer to their components: end them before the objects go.
    tasks.clear();
    calls.clear();
    components.Clear();
    root.reset();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    SceneObject* target = parent ? parent : root.get();
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    object->parent = target;
    object->activeInHierarchy = target->activeInHierarchy;
    object->destroyed = target->destroyed;  // it goes with its parent at the end of the frame
    SceneObject& created = *object;
    target->children.push_back(std::move(object));
    return created;
}

SceneObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent,
                                std::optional<Vec3> worldPosition) {
    if (!objectTemplate.IsSet()) {
        throw std::invalid_argument("The object you want to instantiate is null.");
    }
    ++creationHeld;
    SceneObject& copy = CreateObject(objectTemplate.Name(), parent);
    try {
        objectTemplate.BuildInto(copy);
    } catch (...) {
        Destroy(copy);  // a copy that failed to build does not stay half made
        ReleaseHeldComponents();
        throw;
    }
    if (worldPosition) {
        copy.SetWorldPosition(*worldPosition);
    }
    ReleaseHeldComponents();
    return copy;
}

void Scene::ReleaseHeldComponents() {
    if (--creationHeld > 0) {
        return;
    }
    // Creation hooks may build further copies, which fill the list afresh.
    std::vector<Component*> released;
    released.swap(heldForCreation);
    for (Component* component : released) {
        component->heldForCopy = false;
    }
    for (Component* component : released) {
        ActivateComponent(*component);
    }
    if (heldForCreation.empty()) {
        released.clear();
        heldForCreation.swap(released);  // the next copy reuses the room: boxes come every frame
    }
}

void Scene::Destroy(SceneObject& object) {
    if (object.destroyed) {
        return;
    }
    MarkDestroyed(object);
    objectsToDestroy.push_back(&object);
}

void Scene::MarkDestroyed(SceneObject& object) {
    object.destroyed = true;
    for (const auto& component : object.components) {
        MarkComponentDestroyed(*component);
        StopTasks(*component);
        CancelCalls(*component, {});
    }
    for (const auto& child : object.children) {
        MarkDestroyed(*child);
    }
}

void Scene::DestroyComponent(Component& component) {
    if (component.destroyed) {
        return;
    }
    MarkComponentDestroyed(component);
    StopTasks(component);
    CancelCalls(component, {});
    componentsToDestroy.push_back(&component);
}

void Scene::MarkComponentDestroyed(Component& component) {
    if (!component.destroyed) {
        component.destroyed = true;
        destroyedComponents.push_back(&component);
    }
    RefreshHookLists(component);
}

const std::vector<std::unique_ptr<SceneObject>>& Scene::RootObjects() const {
    return root->children;
}

namespace {
SceneObject* FindByName(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (child->IsDestroyed()) {
            continue;
        }
        if (child->Name() == name) {
            return child.get();
        }
        if (SceneObject* found = FindByName(*child, name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

SceneObject* Scene::FindObject(std::string_view name) const {
    return FindByName(*root, name);
}

PreferenceStore& Scene::Preferences() const {
    if (!services.preferences) {
        throw std::logic_error("The scene has no preference store");
    }
    return *services.preferences;
}

const Clock& Scene::GetClock() const {
    if (!services.clock) {
        throw std::logic_error("The scene has no clock");
    }
    return *services.clock;
}

const GameSettings& Scene::Settings() const {
    static const GameSettings defaults;
    return services.settings ? *services.settings : defaults;
}

AudioBackend& Scene::Audio() const {
    if (!services.audio) {
        throw std::logic_error("The scene has no audio backend");
    }
    return *services.audio;
}

namespace {
template <class Service>
Service& Required(Service* service, const char* what) {
    if (!service) {
        throw std::logic_error(std::string("The scene has no ") + what);
    }
    return *service;
}
}  // namespace

UrlOpener& Scene::Urls() const {
    return Required(services.device.urlOpener, "URL opener");
}

Clipboard& Scene::GetClipboard() const {
    return Required(services.device.clipboard, "clipboard");
}

const DeviceScreen& Scene::GetScreen() const {
    return Required(services.device.screen, "screen");
}

const SystemInfo& Scene::System() const {
    return Required(services.device.system, "system information");
}

LocalNotifications& Scene::Notifications() const {
    return Required(services.device.notifications, "local notifications");
}

AttributionSdk& Scene::Attribution() const {
    return Required(services.device.attribution, "attribution service");
}

AnalyticsSdk& Scene::Analytics() const {
    return Required(services.device.analytics, "analytics service");
}

SavedGames& Scene::Saves() const {
    return Required(services.device.savedGames, "saved games");
}

void Scene::Register(Component& component) {
    component.creationOrder = nextCreationOrder++;
    components.Insert(component.creationOrder, component);
    if (component.owner->destroyed) {
        MarkComponentDestroyed(component);  // it goes with its object at the end of the frame
    } else if (creationHeld > 0) {
        component.heldForCopy = true;
        heldForCreation.push_back(&component);
    } else {
        ActivateComponent(component);
    }
}

void Scene::ActivateComponent(Component& component) {
    if (!started || component.heldForCopy || component.destroyed || !component.owner->ActiveInHierarchy()) {
        return;
    }
    if (!component.created) {
        component.created = true;
        RefreshHookLists(component);
        component.OnCreate();
    }
    if (component.enabled && !component.shown && !component.destroyed && component.owner->ActiveInHierarchy()) {
        component.shown = true;
        component.OnShown();
    }
}

namespace {
void SetListed(ComponentList& list, Component& component, std::uint64_t order, bool& listed, bool due) {
    if (listed == due) {
        return;
    }
    listed = due;
    if (due) {
        list.Insert(order, component);
    } else {
        list.Remove(order);
    }
}
}  // namespace

bool Scene::DueEveryFrameHook(const Component& component) {
    return component.firstActiveDone && component.IsActiveAndEnabled();
}

void Scene::RefreshHookLists(Component& component) {
    const Component::HookSet& hooks = component.hooks;
    const std::uint64_t order = component.creationOrder;
    // Only components with a per-frame hook need their first-active moment marked: nothing else reads it.
    SetListed(awaitingFirstActive, component, order, component.listedForFirstActive,
              hooks.Any() && component.created && !component.firstActiveDone && component.IsActiveAndEnabled());
    const bool running = DueEveryFrameHook(component);
    SetListed(frameTakers, component, order, component.listedForFrame, running && hooks.frame);
    SetListed(fixedStepTakers, component, order, component.listedForFixedStep, running && hooks.fixedStep);
    SetListed(guiTakers, component, order, component.listedForGui, running && hooks.gui);
}

void Scene::DeactivateComponent(Component& component) {
    if (component.shown) {
        component.shown = false;
        component.OnHidden();
    }
}

void Scene::Start() {
    if (started) {
        return;
    }
    started = true;
    // Those that creation hooks add are created as they come, and reached again here.
    components.Walk(std::numeric_limits<std::uint64_t>::max(),
                    [this](Component& component) { ActivateComponent(component); });
    NotifyPause(false);
}

void Scene::NotifyPause(bool paused) {
    application.paused = paused;
    components.Walk(nextCreationOrder, [paused](Component& component) {
        if (component.created && !component.destroyed && component.owner->ActiveInHierarchy()) {
            paused ? component.OnPause() : component.OnResume();
        }
    });
}

void Scene::NotifyQuit() {
    components.Walk(nextCreationOrder, [](Component& component) {
        if (component.created && !component.destroyed) {
            component.OnQuit();
        }
    });
}

void Scene::AdvanceFrame(double realSeconds) {
    if (!started) {
        Start();
    }
    time.frameCount += 1;
    time.unscaledDeltaTime = realSeconds;
    time.unscaledTime += realSeconds;
    time.deltaTime = std::min(realSeconds, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;

    if (services.callbacks) {
        services.callbacks->Deliver();
    }
    RunFirstActiveHooks();
    RunFixedSteps();
    // A pass reaches the components added before it began; those added during it wait for the next.
    frameTakers.Walk(nextCreationOrder, [](Component& component) {
        assert(DueEveryFrameHook(component));
        component.OnFrame();
    });
    RunTasks();
    RunCalls();
    gui.Clear();
    guiTakers.Walk(nextCreationOrder, [this](Component& component) {
        assert(DueEveryFrameHook(component));
        component.OnGui(gui);
    });
    DestroyPending();
}

void Scene::RunFirstActiveHooks() {
    awaitingFirstActive.Walk(nextCreationOrder, [this](Component& component) {
        assert(!component.firstActiveDone && component.created && component.IsActiveAndEnabled());
        component.firstActiveDone = true;
        RefreshHookLists(component);  // from this list to those of the hooks that come every frame
        component.OnFirstActive();
    });
}

void Scene::RunFixedSteps() {
    const double frameDelta = time.deltaTime;
    while (fixedTime + time.fixedDeltaTime <= time.time + kTimeSlack) {
        fixedTime += time.fixedDeltaTime;
        time.deltaTime = time.fixedDeltaTime;
        fixedStepTakers.Walk(nextCreationOrder, [](Component& component) {
            assert(DueEveryFrameHook(component));
            component.OnFixedStep();
        });
    }
    time.deltaTime = frameDelta;
}

void Scene::StartTask(Component& owner, Task task) {
    if (!task.GetHandle() || owner.destroyed) {
        return;
    }
    if (!owner.owner->ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + owner.owner->Name() + "' is inactive!");
        return;
    }
    Task::Handle handle = task.GetHandle();
    handle.promise().scene = this;
    // Listed before it runs, so that what it does at once (hiding its object, destroying or
    // stopping its component) ends it as it would end a waiting task.
    const std::size_t index = tasks.size();
    tasks.push_back({&owner, std::move(task)});
    handle.resume();
    const std::exception_ptr failure = handle.promise().failure;
    // Tasks it started itself come after it in the list, so its place is still its own.
    if (handle.done() || tasks[index].cancelled) {
        tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void Scene::StopTasks(const Component& owner) {
    for (RunningTask& running : tasks) {
        if (running.owner == &owner) {
            running.cancelled = true;
        }
    }
}

bool Scene::Resume(RunningTask& running) {
    Task::promise_type& promise = running.task.GetHandle().promise();
    if (promise.suspendedFrame >= time.frameCount) {
        return false;  // every wait lasts into a later frame
    }
    bool due = true;
    if (promise.waitKind == Task::WaitKind::ScaledTime) {
        due = time.time + kTimeSlack >= promise.wakeAt;
    } else if (promise.waitKind == Task::WaitKind::RealTime) {
        due = time.unscaledTime + kTimeSlack >= promise.wakeAt;
    }
    return due;
}

void Scene::RunTasks() {
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tasks[i].cancelled || tasks[i].task.Done() || !Resume(tasks[i])) {
            continue;
        }
        // Resuming may start new tasks and grow the list, so go through the handle, not a reference.
        Task::Handle handle = tasks[i].task.GetHandle();
        handle.resume();
        if (handle.promise().failure) {
            std::rethrow_exception(handle.promise().failure);
        }
    }
    std::erase_if(tasks, [](const RunningTask& running) { return running.cancelled || running.task.Done(); });
}

void Scene::ScheduleCall(Component& owner, std::string name, double delay) {
    if (owner.destroyed) {
        return;
    }
    calls.push_back({&owner, std::move(name), time.time + delay});
}

void Scene::CancelCalls(const Component& owner, std::string_view name) {
    for (PendingCall& call : calls) {
        if (call.owner == &owner && (name.empty() || call.name == name)) {
            call.cancelled = true;
        }
    }
}

bool Scene::HasCall(const Component& owner, std::string_view name) const {
    return std::any_of(calls.begin(), calls.end(), [&](const PendingCall& call) {
        return call.owner == &owner && !call.cancelled && call.name == name;
    });
}

void Scene::RunCalls() {
    const std::size_t count = calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls[i].cancelled || time.time + kTimeSlack < calls[i].dueTime) {
            continue;
        }
        calls[i].cancelled = true;
        Component* owner = calls[i].owner;
        const std::string name = std::move(calls[i].name);  // the entry is spent
        owner->RunNamedCall(name);
    }
    std::erase_if(calls, [](const PendingCall& call) { return call.cancelled; });
}

void Scene::DestroyPending() {
    if (objectsToDestroy.empty() && componentsToDestroy.empty() && destroyedComponents.empty()) {
        return;
    }
    // Hidden hooks first, while everything still exists. They may destroy more, so go through
    // both lists by index until no hook adds to them.
    std::size_t objectsHidden = 0;
    std::size_t componentsHidden = 0;
    while (objectsHidden < objectsToDestroy.size() || componentsHidden < componentsToDestroy.size()) {
        for (; objectsHidden < objectsToDestroy.size(); ++objectsHidden) {
            doomedBranch.clear();
            doomedBranch.push_back(objectsToDestroy[objectsHidden]);
            objectsToDestroy[objectsHidden]->CollectDescendants(doomedBranch);
            for (SceneObject* object : doomedBranch) {
                for (std::size_t i = 0; i < object->components.size(); ++i) {
                    DeactivateComponent(*object->components[i]);
                }
            }
        }
        for (; componentsHidden < componentsToDestroy.size(); ++componentsHidden) {
            DeactivateComponent(*componentsToDestroy[componentsHidden]);
        }
    }
    std::erase_if(tasks, [](const RunningTask& running) { return running.owner->destroyed; });
    std::erase_if(calls, [](const PendingCall& call) { return call.owner->destroyed; });
    // The hook lists let go of each as it was marked; the list of all components by its order.
    for (Component* component : destroyedComponents) {
        components.Remove(component->creationOrder);
    }
    destroyedComponents.clear();

    // Only the top of each destroyed branch is removed from its parent; its children go with it.
    doomedTops.clear();
    for (SceneObject* object : objectsToDestroy) {
        if (!object->parent->destroyed) {
            doomedTops.push_back(object);
        }
    }
    for (Component* component : componentsToDestroy) {
        if (!component->owner->destroyed) {  // else it goes with its object
            auto& owned = component->owner->components;
            std::erase_if(owned, [component](const auto& entry) { return entry.get() == component; });
        }
    }
    for (SceneObject* object : doomedTops) {
        auto& siblings = object->parent->children;
        const auto place = std::find_if(siblings.begin(), siblings.end(),
                                        [object](const auto& sibling) { return sibling.get() == object; });
        if (place != siblings.end()) {
            siblings.erase(place);
        }
    }
    objectsToDestroy.clear();
    componentsToDestroy.clear();
}

void Scene::AfterReparenting(SceneObject& object) {
    if (object.parent->destroyed && !object.destroyed) {
        MarkDestroyed(object);  // it goes with its new parent
    } else if (object.destroyed && !object.parent->destroyed &&
               std::find(objectsToDestroy.begin(), objectsToDestroy.end(), &object) == objectsToDestroy.end()) {
        objectsToDestroy.push_back(&object);  // taken out of a destroyed branch, it still goes
    }
}
