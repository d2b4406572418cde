#pragma once
// The named-notification hub. A post is delivered synchronously, inside the call, to every
// observer of its name in the order they subscribed. Observers may post (nested deliveries
// finish first), subscribe or unsubscribe during a delivery; one removed during a delivery is not
// called after its removal, and one added during it hears the next post only.
// Each subscription is a Connection: it ends when its connection is dropped or, for an observer's,
// when the observer is destroyed.
//
// Costs (n: observers of the name; k: the subscriptions one observer keeps):
// - connect, addObserver: one hash of the name and one allocation;
// - removeObserver: a hash and O(k); dropping a connection: O(1) amortised;
// - post: the post hook, one hash of the name, then one call per observer: O(n);
// - observerCount: one hash.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Connection.h"
#include "engine/core/Signal.h"
#include "engine/core/StringHash.h"

namespace engine {

class Component;

using NotificationData = std::map<std::string, std::string>;

struct Notification {
    Component* sender = nullptr;  // may be none
    std::string_view name;
    const NotificationData* data = nullptr;  // absent unless the poster gives one
};

class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    [[nodiscard]] Connection connect(std::string_view name, Handler handler);
    // The observer keeps the subscription until it removes it or is destroyed.
    void addObserver(Component* observer, std::string_view name, Handler handler);
    void removeObserver(Component* observer, std::string_view name);
    void post(Component* sender, std::string_view name, const NotificationData* data = nullptr);
    int observerCount(std::string_view name) const;

    // Sees every post before its delivery (the engine's trace).
    void setPostHook(std::function<void(const Notification&)> hook) { hook_ = std::move(hook); }

private:
    using Channel = Signal<const Notification&>;
    Channel* find(std::string_view name);

    // Channels are never erased, so a delivery's channel outlives its nested posts.
    std::unordered_map<std::string, Channel, StringHash, std::equal_to<>> channels_;
    std::function<void(const Notification&)> hook_;
};

}  // namespace engine
