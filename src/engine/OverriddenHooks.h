#pragma once

#include <type_traits>

#include "engine/Component.h"

namespace overridden_hooks {

// Derives from the component's class to reach its protected hooks. The address of a hook has the
// type of the class that last declared it, so Component's own type says the class keeps the empty
// base hook. A hook the class made private, or overloaded, cannot be named from here: it counts as
// overridden, so it is called rather than skipped.
template <class T>
struct Probe : T {
    template <class BaseHook, class Named>
    static constexpr bool Differs(Named) {
        return !std::is_same_v<Named, BaseHook>;
    }

    static constexpr Component::HookSet Hooks() {
        Component::HookSet hooks;
        if constexpr (requires { &Probe::OnFirstActive; }) {
            hooks.firstActive = Differs<void (Component::*)()>(&Probe::OnFirstActive);
        }
        if constexpr (requires { &Probe::OnFrame; }) {
            hooks.frame = Differs<void (Component::*)()>(&Probe::OnFrame);
        }
        if constexpr (requires { &Probe::OnFixedStep; }) {
            hooks.fixedStep = Differs<void (Component::*)()>(&Probe::OnFixedStep);
        }
        if constexpr (requires { &Probe::OnGui; }) {
            hooks.gui = Differs<void (Component::*)(Gui&)>(&Probe::OnGui);
        }
        return hooks;
    }
};

}  // namespace overridden_hooks

// The per-frame hooks a component class overrides, found at compile time. A final class cannot be
// probed: all its hooks count as overridden.
template <class T>
constexpr Component::HookSet OverriddenHooks() {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_final_v<T>) {
        return Component::HookSet::All();
    } else {
        return overridden_hooks::Probe<T>::Hooks();
    }
}
