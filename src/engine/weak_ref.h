#pragma once

#include <memory>

namespace engine {

// Shared by an object and every handle to it; flipped once when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// A handle that turns empty when its target is destroyed, so holders can tell a destroyed object
// from a live one without owning it.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(T* target, std::weak_ptr<LifeToken> token) : target_(target), token_(std::move(token)) {}

    T* Get() const {
        auto token = token_.lock();
        return token && token->alive ? target_ : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        target_ = nullptr;
        token_.reset();
    }

  private:
    T* target_ = nullptr;
    std::weak_ptr<LifeToken> token_;
};

}  // namespace engine
