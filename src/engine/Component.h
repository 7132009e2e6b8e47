#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/FrameTime.h"
#include "engine/Task.h"

class Gui;
class Scene;
class SceneObject;

// A piece of behaviour or state attached to a scene object. The scene calls its hooks at the
// moments they are named after; a component overrides the ones it needs.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // Which of the hooks the scene calls over and over a component's class overrides; the scene
    // lists a component only for those. Unknown hooks count as overridden.
    struct HookSet {
        bool firstActive = true;
        bool frame = true;
        bool fixedStep = true;
        bool gui = true;

        static constexpr HookSet All() { return {}; }
        constexpr bool Any() const { return firstActive || frame || fixedStep || gui; }
    };

    SceneObject& Object() const { return *owner; }

    // The component as a T (its own class, one it derives from, or another base of its class), or
    // nullptr when it is none: dynamic_cast's answer, asked once per class (ComponentCast.h).
    template <class T>
    T* As();
    template <class T>
    const T* As() const;
    Scene& GetScene() const;

    bool Enabled() const { return enabled; }
    // Disabled components get no frame or fixed-step calls; their timed tasks go on.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;  // inline, in SceneObject.h
    bool IsDestroyed() const { return destroyed; }

    // Starts a timed task owned by this component: it runs at once up to its first wait.
    void StartTask(Task task);
    void StopAllTasks();

    // Calls by name, after a delay of scaled time; the names are part of the game ("Destroy", "Wait").
    // Registering a name again replaces its call; CancelInvoke("") cancels every pending call.
    void RegisterCall(std::string name, std::function<void()> call);
    void Invoke(const std::string& name, double delaySeconds);
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

protected:
    const FrameTime& Time() const { return *frameTime; }

    virtual void OnCreate() {}
    virtual void OnFirstActive() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}
    virtual void OnGui(Gui&) {}

private:
    friend class Scene;
    friend class SceneObject;
    template <class>
    friend class ComponentCast;

    // Each component class is numbered when its first component is added; past the last number
    // classes go unnumbered, and their lookups ask dynamic_cast every time.
    static constexpr std::uint16_t unnumbered = UINT16_MAX;
    template <class T>
    static std::uint16_t ClassNumber() {
        static const std::uint16_t number = NextClassNumber();
        return number;
    }
    static std::uint16_t NextClassNumber();

    void RunNamedCall(const std::string& name);

    SceneObject* owner = nullptr;
    const FrameTime* frameTime = nullptr;  // the scene's, read by every frame hook
    bool enabled = true;
    bool created = false;
    bool firstActiveDone = false;
    bool shown = false;  // OnShown was called and OnHidden not since
    bool destroyed = false;
    bool heldForCopy = false;  // added while a copy is built: created once the whole copy exists
    HookSet hooks;
    // The scene's lists it stands in now: those of the hooks it overrides while it is due them.
    bool listedForFirstActive = false;
    bool listedForFrame = false;
    bool listedForFixedStep = false;
    bool listedForGui = false;
    std::uint16_t classNumber = unnumbered;  // of its own class, the one it was made as
    std::uint64_t creationOrder = 0;         // its place in the order of every hook
    // Few components have calls by name: the table is made with the first.
    using NamedCalls = std::vector<std::pair<std::string, std::function<void()>>>;
    std::unique_ptr<NamedCalls> namedCalls;
};

// Component's inline reads of its object's flags need the whole SceneObject.
#include "engine/SceneObject.h"
