#pragma once
// An event that hands one object to each listener. Listeners are known by the id AddListener
// returns and may name an owner; a listener whose owner has been destroyed is dropped instead of
// called, so a forgotten StopListening cannot call into a dead object.
// Delivery follows the notification hub: listeners run in the order they were added; one added
// during a delivery hears the next one only; one removed during a delivery is not called after.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Brightfold {

using BF_ListenerId = uint64_t;  // 0 is never issued

class BF_ObjectEvent {
public:
    using Listener = std::function<void(engine::Object*)>;

    // An empty listener is refused (returns 0).
    BF_ListenerId AddListener(Listener listener, const engine::Object* owner = nullptr) {
        if (!listener) return 0;
        const BF_ListenerId id = ++lastId_;
        entries_.push_back({id, std::move(listener), owner, owner != nullptr});
        return id;
    }

    bool RemoveListener(BF_ListenerId id) {
        return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
    }

    void RemoveAllListeners() { entries_.clear(); }

    // The listeners of that owner, and any whose owner is gone.
    void RemoveListenersOf(const engine::Object* owner) {
        if (!owner) return;
        std::erase_if(entries_,
                      [owner](const Entry& e) { return e.owner == owner || e.ownerGone(); });
    }

    void Invoke(engine::Object* param) {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (!registered(e.id)) continue;
            if (e.ownerGone()) {
                RemoveListener(e.id);
                continue;
            }
            try {
                e.listener(param);
            } catch (const std::exception& ex) {
                engine::Log::error(std::string("event listener failed: ") + ex.what());
            } catch (...) {
                engine::Log::error("event listener failed");
            }
        }
    }

    int ListenerCount() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        BF_ListenerId id;
        Listener listener;
        engine::Ref<const engine::Object> owner;
        bool owned;
        bool ownerGone() const { return owned && !owner; }
    };

    bool registered(BF_ListenerId id) const {
        for (const Entry& e : entries_)
            if (e.id == id) return true;
        return false;
    }

    std::vector<Entry> entries_;
    // Shared by every event, so an id taken from one event never removes another's listener.
    static inline BF_ListenerId lastId_ = 0;
};

}  // namespace Brightfold
