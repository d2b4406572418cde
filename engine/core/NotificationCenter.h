#pragma once
// The named-notification hub. A post is delivered synchronously, inside the call, to every
// observer of its name in the order they subscribed. Observers may post (nested deliveries
// finish first), subscribe or unsubscribe during a delivery; one removed during a delivery is not
// called after its removal, and one added during it hears the next post only.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Component;
class Object;

using NotificationData = std::map<std::string, std::string>;

struct Notification {
    Component* sender = nullptr;  // may be none
    std::string_view name;
    const NotificationData* data = nullptr;  // absent unless the poster gives one
};

class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    void addObserver(const Object* observer, std::string_view name, Handler handler);
    void removeObserver(const Object* observer, std::string_view name);
    // Every subscription of the observer (the engine calls this when it is destroyed).
    void removeObserver(const Object* observer);
    void post(Component* sender, std::string_view name, const NotificationData* data = nullptr);
    int observerCount(std::string_view name) const;

    // Sees every post before its delivery (the engine's trace).
    void setPostHook(std::function<void(const Notification&)> hook) { hook_ = std::move(hook); }

private:
    struct Entry {
        const Object* observer;
        Handler handler;
        bool removed = false;
    };
    struct Channel {
        std::deque<Entry> entries;  // a deque keeps entries in place while handlers add more
        int delivering = 0;
        bool hasRemoved = false;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static void compact(Channel& c);

    std::unordered_map<std::string, Channel, Hash, std::equal_to<>> channels_;
    std::function<void(const Notification&)> hook_;
};

}  // namespace engine
