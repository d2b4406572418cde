#pragma once
// An event of a service class: handlers added and removed by id, raised in the order added.
// Raising works on a copy, so a handler may add or remove handlers (itself too).
//
//   ServiceEvent<BF_Connectivity::ConnectivityState> OnConnectivityStateChange;
//   auto id = OnConnectivityStateChange.Add([](auto state) { ... });
//   OnConnectivityStateChange.Remove(id);
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Brightfold {

template <class... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    // 0 (and nothing added) for an empty handler.
    Id Add(Handler handler) {
        if (!handler) return 0;
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Remove(Id id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        const auto copy = handlers_;
        for (const auto& h : copy)
            if (stillAdded(h.first)) h.second(args...);
    }

private:
    bool stillAdded(Id id) const {
        for (const auto& h : handlers_)
            if (h.first == id) return true;
        return false;
    }
    std::vector<std::pair<Id, Handler>> handlers_;
    Id lastId_ = 0;
};

}  // namespace Brightfold
