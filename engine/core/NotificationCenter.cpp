/*
 * Maps each name to a Signal channel, created at its first subscription, and posts by calling the
 * hook and then that channel. Observers are tied to their component by handing it the Connection.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/core/Component.h"

namespace engine {

NotificationCenter::Channel* NotificationCenter::find(std::string_view name) {
    auto it = channels_.find(name);
    return it == channels_.end() ? nullptr : &it->second;
}

Connection NotificationCenter::connect(std::string_view name, Handler handler) {
    Channel* channel = find(name);
    // The key string is built only for a new name. Map elements keep their address when the map
    // grows, so channel pointers survive later insertions.
    if (!channel) channel = &channels_.try_emplace(std::string(name)).first->second;
    return channel->connect(std::move(handler));
}

void NotificationCenter::addObserver(Component* observer, std::string_view name, Handler handler) {
    // Without an observer nothing is subscribed.
    if (observer) observer->own(connect(name, std::move(handler)));
}

void NotificationCenter::removeObserver(Component* observer, std::string_view name) {
    if (Channel* channel = find(name); channel && observer) observer->endConnectionsTo(channel);
}

void NotificationCenter::post(Component* sender, std::string_view name,
                              const NotificationData* data) {
    // The name and data are borrowed from the poster, so a handler that needs them after the call
    // must copy them.
    const Notification n{sender, name, data};
    if (hook_) hook_(n);
    if (Channel* channel = find(name)) channel->invoke(n);
}

int NotificationCenter::observerCount(std::string_view name) const {
    auto it = channels_.find(name);
    return it == channels_.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace engine
