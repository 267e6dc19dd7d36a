#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace engine {

// A widget's event. Listeners wired in the scene name a target component and an action on it, so a
// clone of the widget calls the clone's targets; they always run before listeners added at run time,
// and removing the run-time listeners leaves them in place.
template <class... Args>
class UiEvent {
  public:
    using ListenerId = std::uint64_t;

    template <class T>
    void AddSceneListener(T* target, std::function<void(T&, Args...)> action) {
        sceneListeners_.push_back(
            {target, [action](Component& c, Args... args) { action(static_cast<T&>(c), args...); }});
    }
    ListenerId AddListener(std::function<void(Args...)> listener) {
        runtimeListeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(runtimeListeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { runtimeListeners_.clear(); }
    std::size_t SceneListenerCount() const { return sceneListeners_.size(); }
    std::size_t ListenerCount() const { return runtimeListeners_.size(); }

    void Invoke(Args... args) {
        // Copies: a listener may add or remove listeners.
        const auto scene = sceneListeners_;
        for (const auto& listener : scene) {
            if (listener.target != nullptr && !listener.target->IsDestroyed()) {
                listener.action(*listener.target, args...);
            }
        }
        const auto runtime = runtimeListeners_;
        for (const auto& entry : runtime) {
            entry.second(args...);
        }
    }

    void VisitReferences(ReferenceVisitor& visitor) {
        for (auto& listener : sceneListeners_) {
            visitor(listener.target);
        }
    }

  private:
    struct SceneListener {
        Component* target;
        std::function<void(Component&, Args...)> action;
    };
    std::vector<SceneListener> sceneListeners_;
    std::vector<std::pair<ListenerId, std::function<void(Args...)>>> runtimeListeners_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
