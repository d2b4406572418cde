#pragma once
// A list of handlers called in the order they connected: the one mechanism under the
// notification hub, the event lists, the object events and an animation state's callbacks.
// Handlers may connect, disconnect and invoke again from inside a call (nested invokes finish
// first): one disconnected during an invoke is not called after its disconnection, one connected
// during it is called from the next invoke on.
//
// Costs: connect is one allocation; invoke is one indirect call per handler; ending a
// connection is O(1) amortised (ended slots are swept once they outnumber the live ones, or when
// the outermost invoke returns); size is O(1).
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"

namespace engine {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    // Never swept from here on: the slots' handlers may end connections to it as they go.
    ~Signal() { ++depth_; }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // An empty handler connects nothing (the connection reads as ended).
    [[nodiscard]] Connection connect(Handler handler) {
        if (!handler) return {};
        auto slot = std::make_shared<Slot>(*this, std::move(handler));
        slots_.push_back(slot);
        ++size_;
        return Connection(std::move(slot));
    }

    void invoke(Args... args) {
        Busy busy(*this);
        const size_t count = slots_.size();  // the handlers connected by now
        for (size_t i = 0; i < count; ++i) {
            Slot& slot = *slots_[i];  // in place even if a handler connects more
            if (slot.live) slot.handler(args...);
        }
    }

    // Ends every subscription.
    void clear() {
        Busy busy(*this);
        for (size_t i = 0; i < slots_.size(); ++i) slots_[i]->end();
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool owns(const Connection& connection) const { return connection.isTo(this); }

private:
    struct Slot final : Connection::Link {
        Slot(Signal& s, Handler h) : signal(s), handler(std::move(h)) { source = &s; }
        void end() override {
            if (!live) return;
            live = false;
            signal.ended(*this);
        }
        Signal& signal;
        Handler handler;
    };

    // Marks a call under way: ended slots stay in place until the outermost one returns.
    class Busy {
    public:
        explicit Busy(Signal& s) : signal_(s) { ++signal_.depth_; }
        ~Busy() {
            if (--signal_.depth_ == 0 && signal_.ended_ > 0) signal_.sweep();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Signal& signal_;
    };

    void ended(Slot& slot) {
        --size_;
        ++ended_;
        if (depth_ > 0) return;  // the handler may be running; it goes with the sweep
        Handler gone;
        gone.swap(slot.handler);  // its captures go now; the slot waits for a sweep
        if (ended_ > size_) sweep();
    }

    void sweep() {
        std::vector<std::shared_ptr<Slot>> gone;
        size_t kept = 0;
        for (auto& slot : slots_) {
            if (slot->live)
                slots_[kept++].swap(slot);
            else
                gone.push_back(std::move(slot));
        }
        slots_.resize(kept);
        ended_ = 0;
    }  // the ended slots go once the list is whole again: their handlers may reach it

    std::vector<std::shared_ptr<Slot>> slots_;
    size_t size_ = 0;   // live slots
    size_t ended_ = 0;  // ended slots still in the list
    int depth_ = 0;
};

}  // namespace engine
