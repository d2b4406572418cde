#pragma once
// A list of handlers called in the order they were added. Each add returns an id for its
// removal. Handlers may add or remove handlers while the list is being invoked: one removed
// during an invoke is not called after its removal, one added during it is called from the next
// invoke on.
#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

namespace Brightfold {

template <class... Args>
class EventList {
public:
    using Handler = std::function<void(Args...)>;

    int add(Handler handler) {
        if (!handler) return 0;
        entries_.push_back({++lastId_, std::move(handler), false});
        return lastId_;
    }
    // False when no live handler has this id.
    bool remove(int id) {
        for (auto& e : entries_)
            if (e.id == id && !e.removed) {
                e.removed = true;
                hasRemoved_ = true;
                if (depth_ == 0) compact();
                return true;
            }
        return false;
    }
    void clear() {
        for (auto& e : entries_) e.removed = true;
        hasRemoved_ = !entries_.empty();
        if (depth_ == 0) compact();
    }
    void invoke(Args... args) {
        ++depth_;
        // A deque keeps the entries in place while handlers add more; only those present now run.
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i)
            if (!entries_[i].removed) entries_[i].handler(args...);
        if (--depth_ == 0) compact();
    }
    size_t size() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.removed ? 0 : 1;
        return n;
    }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        int id;
        Handler handler;
        bool removed;
    };
    void compact() {
        if (!hasRemoved_) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        hasRemoved_ = false;
    }

    std::deque<Entry> entries_;
    int lastId_ = 0;
    int depth_ = 0;
    bool hasRemoved_ = false;
};

}  // namespace Brightfold
