#pragma once
// Stack, queue and sampling helpers over std::vector. "None" is an empty optional; an index out
// of range reads as none (or changes nothing) instead of failing.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace Brightfold {

class ListTExtensions {
public:
    ListTExtensions() = delete;

    // Fisher-Yates with the engine's generator, so a seeded run shuffles the same way.
    template <class T>
    static void Shuffle(engine::Engine& engine, std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i + 1 < count; ++i) {
            const int j = engine.random().range(i, count);  // [i, count - 1]
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

    // The capacity does not limit the list.
    template <class T>
    static void Push(std::vector<T>& list, T item, int /*capacity*/ = 0) {
        list.push_back(std::move(item));
    }
    template <class T>
    static void Enqueue(std::vector<T>& list, T item, int capacity = 0) {
        Push(list, std::move(item), capacity);
    }

    // The last element, removed; T's default for an empty list.
    template <class T>
    static T Pop(std::vector<T>& list) {
        if (list.empty()) return T{};
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }

    template <class T>
    static std::optional<T> Dequeue(std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }

    // backwardIndex places before the last element (0 is the last).
    template <class T>
    static std::optional<T> Peek(const std::vector<T>& list, int backwardIndex = 0) {
        if (backwardIndex < 0 || static_cast<size_t>(backwardIndex) >= list.size())
            return std::nullopt;
        return list[list.size() - 1 - static_cast<size_t>(backwardIndex)];
    }
    template <class T>
    static std::optional<T> Last(const std::vector<T>& list) {
        return Peek(list, 0);
    }
    template <class T>
    static std::optional<T> First(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list.front();
    }

    // A uniform element from this class's own generator (one per engine, apart from the engine's
    // own sequence), removed when asked.
    template <class T>
    static std::optional<T> Random(engine::Engine& engine, std::vector<T>& list,
                                   bool remove = false) {
        if (list.empty()) return std::nullopt;
        const int i = generator(engine).range(0, static_cast<int>(list.size()));
        const auto it = list.begin() + i;
        if (!remove) return *it;
        T picked = std::move(*it);
        list.erase(it);
        return picked;
    }
    static void SeedRandom(engine::Engine& engine, uint64_t seed) {
        generator(engine).setSeed(seed);
    }

    // A ring of the vector's reserved capacity: when full, the first element makes room.
    template <class T>
    static void Cram(std::vector<T>& list, T item) {
        if (!list.empty() && list.size() == list.capacity()) list.erase(list.begin());
        list.push_back(std::move(item));
    }

    // Out-of-range indices change nothing.
    template <class T>
    static void Swap(std::vector<T>& list, int i, int j) {
        const int count = static_cast<int>(list.size());
        if (i < 0 || j < 0 || i >= count || j >= count) return;
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }

    template <class T, class Pred>
    static bool Contains(const std::vector<T>& list, Pred predicate) {
        for (const T& e : list)
            if (predicate(e)) return true;
        return false;
    }

    // Every distinct ordering of the elements at [startIndex, length), each as a whole copy of
    // the list (elements outside the range stay where they are). Equal elements are swapped into
    // a position once only, so duplicates yield no repeated ordering.
    template <class T>
    static std::vector<std::vector<T>> FindAllDistinctPermutations(const std::vector<T>& list,
                                                                   int startIndex, int length) {
        std::vector<T> work = list;
        const int end = std::min(length, static_cast<int>(work.size()));
        std::vector<std::vector<T>> out;
        permute(work, std::max(startIndex, 0), end, out);
        return out;
    }

private:
    struct Generator {
        engine::Random random{0x5eed};
    };
    static engine::Random& generator(engine::Engine& engine) {
        return engine.room<Generator>().random;
    }

    template <class T>
    static void permute(std::vector<T>& list, int index, int end,
                        std::vector<std::vector<T>>& out) {
        if (index >= end - 1) {
            out.push_back(list);
            return;
        }
        const auto at = [&](int k) -> T& { return list[static_cast<size_t>(k)]; };
        for (int i = index; i < end; ++i) {
            bool tried = false;  // an equal element was already put at this position
            for (int k = index; k < i && !tried; ++k) tried = at(k) == at(i);
            if (tried) continue;
            std::swap(at(index), at(i));
            permute(list, index + 1, end, out);
            std::swap(at(index), at(i));
        }
    }
};

}  // namespace Brightfold
