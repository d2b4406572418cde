#pragma once
// The handle of one subscription: to a signal, and so to the notification hub, an event list, an
// object event or an animation state's callbacks. Dropping the handle ends the subscription;
// handing it to a component (Component::own) ends it when the component is destroyed instead.
// The source keeps the subscription and the handle only watches it, so a handle that outlives
// its source is still safe to end, move or drop.
#include <memory>

namespace engine {

class Connection {
public:
    // The source's side of one subscription.
    struct Link {
        virtual ~Link() = default;
        virtual void end() = 0;  // at the source; ending twice does nothing
        bool live = true;
        const void* source = nullptr;
    };

    Connection() = default;
    explicit Connection(std::weak_ptr<Link> link) : link_(std::move(link)) {}
    ~Connection() { disconnect(); }
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            link_ = std::move(other.link_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool connected() const {
        const auto link = link_.lock();
        return link && link->live;
    }
    void disconnect() {
        if (const auto link = link_.lock()) link->end();
        link_.reset();
    }
    // Lets the subscription run as long as its source and forgets it.
    void release() { link_.reset(); }
    // Whether it is a live subscription to that source.
    bool isTo(const void* source) const {
        const auto link = link_.lock();
        return link && link->live && link->source == source;
    }

private:
    std::weak_ptr<Link> link_;
};

}  // namespace engine
