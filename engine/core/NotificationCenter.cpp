#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

void NotificationCenter::addObserver(const Object* observer, std::string_view name,
                                     Handler handler) {
    auto it = channels_.find(name);
    if (it == channels_.end()) it = channels_.emplace(std::string(name), Channel{}).first;
    it->second.entries.push_back({observer, std::move(handler)});
}

void NotificationCenter::removeObserver(const Object* observer, std::string_view name) {
    auto it = channels_.find(name);
    if (it == channels_.end()) return;
    Channel& c = it->second;
    for (Entry& e : c.entries)
        if (e.observer == observer) {
            e.removed = true;
            c.hasRemoved = true;
        }
    if (c.delivering == 0) compact(c);
}

void NotificationCenter::removeObserver(const Object* observer) {
    for (auto& [name, c] : channels_) {
        for (Entry& e : c.entries)
            if (e.observer == observer) {
                e.removed = true;
                c.hasRemoved = true;
            }
        if (c.delivering == 0) compact(c);
    }
}

void NotificationCenter::compact(Channel& c) {
    if (!c.hasRemoved) return;
    std::erase_if(c.entries, [](const Entry& e) { return e.removed; });
    c.hasRemoved = false;
}

void NotificationCenter::post(Component* sender, std::string_view name,
                              const NotificationData* data) {
    const Notification n{sender, name, data};
    if (hook_) hook_(n);
    auto it = channels_.find(name);
    if (it == channels_.end()) return;
    Channel& c = it->second;
    const size_t count = c.entries.size();  // observers added meanwhile hear the next post
    ++c.delivering;
    for (size_t i = 0; i < count; ++i) {
        Entry& e = c.entries[i];
        if (!e.removed) e.handler(n);
    }
    if (--c.delivering == 0) compact(c);
}

int NotificationCenter::observerCount(std::string_view name) const {
    auto it = channels_.find(name);
    if (it == channels_.end()) return 0;
    return static_cast<int>(std::count_if(it->second.entries.begin(), it->second.entries.end(),
                                          [](const Entry& e) { return !e.removed; }));
}

}  // namespace engine
