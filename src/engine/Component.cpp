/*
 * The component's side of its dealings with the scene: enabling, timed tasks and delayed calls are
 * passed on with the component itself as owner. Only the table of named calls is kept here, filled
 * by RegisterCall and read by RunNamedCall.
 */
#include "engine/Component.h"

#include <algorithm>
#include <atomic>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

Component::~Component() = default;

std::uint16_t Component::NextClassNumber() {
    // Counting in 32 bits lets the count pass the 16-bit range without wrapping to numbers already
    // given: 65534 is the last one handed out, and later classes get unnumbered.
    static std::atomic<std::uint32_t> numbered{0};
    const std::uint32_t next = numbered.fetch_add(1, std::memory_order_relaxed);
    return next < unnumbered ? static_cast<std::uint16_t>(next) : unnumbered;
}

Scene& Component::GetScene() const {
    return owner->GetScene();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    // The flag changes before the scene is told, so the scene reads the new value in the calls
    // below.
    enabled = value;
    GetScene().RefreshHookLists(*this);
    if (value) {
        GetScene().ActivateComponent(*this);
    } else {
        GetScene().DeactivateComponent(*this);
    }
}

void Component::StartTask(Task task) {
    GetScene().StartTask(*this, std::move(task));
}

void Component::StopAllTasks() {
    GetScene().StopTasks(*this);
}

void Component::RegisterCall(std::string name, std::function<void()> call) {
    if (!namedCalls) {
        namedCalls = std::make_unique<NamedCalls>();
    }
    const auto known =
        std::find_if(namedCalls->begin(), namedCalls->end(), [&](const auto& entry) { return entry.first == name; });
    if (known != namedCalls->end()) {
        known->second = std::move(call);  // one method per name: registering again rebinds it
    } else {
        namedCalls->emplace_back(std::move(name), std::move(call));
    }
}

void Component::Invoke(const std::string& name, double delaySeconds) {
    GetScene().ScheduleCall(*this, name, delaySeconds);
}

void Component::CancelInvoke(const std::string& name) {
    GetScene().CancelCalls(*this, name);
}

bool Component::IsInvoking(const std::string& name) const {
    return GetScene().HasCall(*this, name);
}

// The name is looked up only when the call runs, so the latest registration counts. A name with no
// call logs an error and does not throw.
void Component::RunNamedCall(const std::string& name) {
    if (namedCalls) {
        const auto call = std::find_if(namedCalls->begin(), namedCalls->end(),
                                       [&](const auto& entry) { return entry.first == name; });
        if (call != namedCalls->end()) {
            const std::function<void()> run = call->second;  // the call may register others
            run();
            return;
        }
    }
    Log::Error("Trying to Invoke method: " + owner->Name() + "." + name + " couldn't be called.");
}
