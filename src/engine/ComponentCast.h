#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/Component.h"

// Tells whether a component is a T (its own class, one it derives from, or another base of its
// class) exactly as dynamic_cast tells it, but asks dynamic_cast once per class of component: lookups
// by class go over objects' components again and again, and each failed dynamic_cast walks the
// class's bases comparing their names. The answers are kept by class number, which every component
// class gets when its first component is added; they are atomic, so threads may ask too.
template <class T>
class ComponentCast {
public:
    static T* From(Component& component) {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
            return &component;  // every component is one
        } else {
            const std::uint16_t number = component.classNumber;
            if (number >= classesKept) {
                return dynamic_cast<T*>(&component);  // unnumbered, or numbered past the table
            }
            std::atomic<Answer>& kept = answers[number];
            Answer answer = kept.load(std::memory_order_relaxed);
            if (answer == Answer::NotAsked) {
                answer = dynamic_cast<T*>(&component) ? Answer::Is : Answer::IsNot;
                kept.store(answer, std::memory_order_relaxed);
            }
            if (answer == Answer::IsNot) {
                return nullptr;
            }
            // A class below Component, not through a virtual base: the component is known to be one.
            if constexpr (requires(Component * base) { static_cast<T*>(base); }) {
                return static_cast<T*>(&component);
            } else {
                return dynamic_cast<T*>(&component);
            }
        }
    }

private:
    enum class Answer : std::uint8_t { NotAsked, Is, IsNot };
    static constexpr std::size_t classesKept = 1024;  // the game has a few hundred component classes
    static inline std::array<std::atomic<Answer>, classesKept> answers{};
};

template <class T>
T* Component::As() {
    return ComponentCast<T>::From(*this);
}

template <class T>
const T* Component::As() const {
    return ComponentCast<T>::From(const_cast<Component&>(*this));  // the cast only reads
}
