#pragma once
// The base of everything a weak reference can point at: objects and components.
#include <memory>

namespace engine {

// Shared by an object and the weak references to it; cleared when the object dies.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

private:
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
