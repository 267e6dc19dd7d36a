#pragma once

#include "engine/component.h"
#include "engine/scene_object.h"

namespace engine {

// The first T on an object, searched for once rather than every frame. Components leave only with
// their object, so once found it stays what a search would find; while none is found it searches
// again, in case one is added. Its holder lists it in VisitReferences, so a clone finds its own.
template <class T>
class CachedComponent {
  public:
    T* On(SceneObject* object) {
        if (object != of_) {
            of_ = object;
            found_ = nullptr;
        }
        if (found_ == nullptr && object != nullptr) {
            found_ = object->GetComponent<T>();
        }
        return found_;
    }

    void VisitReferences(ReferenceVisitor& visitor) {
        visitor(of_);
        visitor(found_);
    }

  private:
    SceneObject* of_ = nullptr;
    T* found_ = nullptr;
};

}  // namespace engine
