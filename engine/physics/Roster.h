#pragma once
// The physics world's members of one kind (bodies, shapes, hinges), each found by its component
// at once, walked in the order they joined: the simulation is built in that order, so it runs
// the same every time. A member taken out leaves a hole until holes make up half the list, so
// taking members out one by one costs no walk each. Members stay in place (pointers to them
// hold); none may be added or taken out while a loop walks them.
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

template <class Key, class Member>
class Roster {
public:
    Member* find(const Key& key) const {
        auto it = index_.find(&key);
        return it == index_.end() ? nullptr : slots_[it->second].member.get();
    }
    // The member of key, made from it if it has none yet.
    Member& add(Key& key) {
        if (Member* m = find(key)) return *m;
        index_.emplace(&key, slots_.size());
        slots_.push_back({&key, std::make_unique<Member>(key)});
        return *slots_.back().member;
    }
    void remove(const Key& key) {
        auto it = index_.find(&key);
        if (it == index_.end()) return;
        slots_[it->second].member.reset();
        index_.erase(it);
        if (++holes_ * 2 > slots_.size()) compact();
    }

private:
    struct Slot {
        const Key* key;
        std::unique_ptr<Member> member;  // null: a hole
    };

public:
    // Walks the members, skipping holes.
    class Iterator {
    public:
        Iterator(const Slot* at, const Slot* end) : at_(at), end_(end) { skipHoles(); }
        Member& operator*() const { return *at_->member; }
        Iterator& operator++() {
            ++at_;
            skipHoles();
            return *this;
        }
        bool operator==(const Iterator& o) const { return at_ == o.at_; }

    private:
        void skipHoles() {
            while (at_ != end_ && !at_->member) ++at_;
        }
        const Slot* at_;
        const Slot* end_;
    };
    Iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
    Iterator end() const { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }

private:
    void compact() {
        std::erase_if(slots_, [](const Slot& s) { return !s.member; });
        holes_ = 0;
        for (size_t i = 0; i < slots_.size(); ++i) index_[slots_[i].key] = i;
    }

    std::vector<Slot> slots_;
    std::unordered_map<const Key*, size_t> index_;  // the slot of each member
    size_t holes_ = 0;
};

}  // namespace engine
