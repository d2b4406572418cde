#pragma once
// Helpers over fixed sets of values. A "slot" array holds values that may be empty: optionals or
// pointers (null is empty).
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace Brightfold {

class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    // A uniform element from the engine's generator; none for an empty array.
    template <class T>
    static std::optional<T> Random(engine::Engine& engine, const std::vector<T>& array) {
        if (array.empty()) return std::nullopt;
        return array[static_cast<size_t>(engine.random().range(0, static_cast<int>(array.size())))];
    }

    template <class T, class U>
    static bool AnyEquals(const std::vector<T>& array, const U& item) {
        for (const T& e : array)
            if (e == item) return true;
        return false;
    }

    template <class T, class F>
    static auto Convert(const std::vector<T>& array, F converter) {
        std::vector<std::decay_t<decltype(converter(array.front()))>> out;
        out.reserve(array.size());
        for (const T& e : array) out.push_back(converter(e));
        return out;
    }

    // Takes the first filled slot: empties it and returns its value; none when all are empty.
    template <class T>
    static std::optional<T> GetObject(std::vector<std::optional<T>>& slots) {
        for (std::optional<T>& slot : slots) {
            if (!slot) continue;
            std::optional<T> taken = std::move(slot);
            slot.reset();
            return taken;
        }
        return std::nullopt;
    }
    template <class T>
    static T* GetObject(std::vector<T*>& slots) {
        for (T*& slot : slots)
            if (slot) return std::exchange(slot, nullptr);
        return nullptr;
    }
};

}  // namespace Brightfold
