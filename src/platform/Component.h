#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FrameTime.h"
#include "platform/Task.h"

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

    SceneObject& Object() const { return *owner; }
    Scene& GetScene() const;

    bool Enabled() const { return enabled; }
    // Disabled components get no frame or fixed-step calls; their timed tasks go on.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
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
    const FrameTime& Time() const;

    virtual void OnCreate() {}
    virtual void OnFirstActive() {}
    // The base frame, fixed-step and GUI hooks mark the component, so the loop stops calling a hook
    // that a component does not override (overrides must not call these).
    virtual void OnFrame() { lacksFrameHook = true; }
    virtual void OnFixedStep() { lacksFixedStepHook = true; }
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}
    virtual void OnGui(Gui&) { lacksGuiHook = true; }

private:
    friend class Scene;
    friend class SceneObject;

    void RunNamedCall(const std::string& name);

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool firstActiveDone = false;
    bool shown = false;  // OnShown was called and OnHidden not since
    bool destroyed = false;
    bool heldForCopy = false;  // added while a copy is built: created once the whole copy exists
    bool lacksFrameHook = false;
    bool lacksFixedStepHook = false;
    bool lacksGuiHook = false;
    std::vector<std::pair<std::string, std::function<void()>>> namedCalls;
};
