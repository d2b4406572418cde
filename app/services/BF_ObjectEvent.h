#pragma once
// An event that hands one object to each listener. Listeners are known by the id AddListener
// returns and may name an owner; a listener whose owner has been destroyed is dropped instead of
// called, so a forgotten StopListening cannot call into a dead object.
// Delivery follows the notification hub (both are engine signals): listeners run in the order
// they were added; one added during a delivery hears the next one only; one removed during a
// delivery is not called after.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace Brightfold {

using BF_ListenerId = uint64_t;  // 0 is never issued

class BF_ObjectEvent {
public:
    using Listener = std::function<void(engine::Object*)>;

    // An empty listener is refused (returns 0).
    BF_ListenerId AddListener(Listener listener, const engine::Object* owner = nullptr) {
        if (!listener) return 0;
        const BF_ListenerId id = ++lastId_;
        const Owner held{owner, owner != nullptr};
        auto deliver = [this, id, held, listener = std::move(listener)](engine::Object* param) {
            if (held.gone())
                RemoveListener(id);
            else
                call(listener, param);
        };
        entries_.push_back({id, held, signal_.connect(std::move(deliver))});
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
                      [owner](const Entry& e) { return e.owner.ref == owner || e.owner.gone(); });
    }

    void Invoke(engine::Object* param) { signal_.invoke(param); }

    int ListenerCount() const { return static_cast<int>(signal_.size()); }

private:
    struct Owner {
        engine::Ref<const engine::Object> ref;
        bool named;
        bool gone() const { return named && !ref; }
    };
    // The id and owner of one listener, and the connection that keeps it.
    struct Entry {
        BF_ListenerId id;
        Owner owner;
        engine::Connection connection;
    };

    static void call(const Listener& listener, engine::Object* param) {
        try {
            listener(param);
        } catch (const std::exception& ex) {
            engine::Log::error(std::string("event listener failed: ") + ex.what());
        } catch (...) {
            engine::Log::error("event listener failed");
        }
    }

    engine::Signal<engine::Object*> signal_;
    std::vector<Entry> entries_;  // in the order added
    // Shared by every event, so an id taken from one event never removes another's listener.
    static inline BF_ListenerId lastId_ = 0;
};

}  // namespace Brightfold
