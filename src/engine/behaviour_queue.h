#pragma once

#include <cstdint>
#include <map>

namespace engine {

class Behaviour;

// Behaviours waiting for one of the frame's passes, kept in the order they were added to the scene.
// A pass visits them in that order and finds its place again after each visit, so a behaviour queued
// during the pass is still visited in it when it stands later, as a walk over every behaviour would.
class BehaviourQueue {
  public:
    void Add(Behaviour& behaviour, std::uint64_t order) { queued_.emplace(order, &behaviour); }

    // Visits those added before `end` in order; `visit` says whether the behaviour stays queued.
    template <class Visitor>
    void Visit(std::uint64_t end, Visitor visit) {
        auto it = queued_.begin();
        while (it != queued_.end() && it->first < end) {
            const std::uint64_t order = it->first;
            if (!visit(*it->second)) {
                queued_.erase(order);
            }
            it = queued_.upper_bound(order);
        }
    }

    template <class Pred>
    void RemoveIf(Pred pred) {
        std::erase_if(queued_, [&](const auto& entry) { return pred(*entry.second); });
    }

  private:
    std::map<std::uint64_t, Behaviour*> queued_;
};

}  // namespace engine
