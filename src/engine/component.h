#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/weak_ref.h"

namespace engine {

class Component;
class SceneObject;

// Walks the references a component holds to scene objects and components, so that a clone can point
// them at its own copies. A component lists its reference fields in VisitReferences.
class ReferenceVisitor {
  public:
    virtual ~ReferenceVisitor() = default;
    virtual void VisitObject(SceneObject*& ref) = 0;
    virtual void VisitComponent(Component*& ref) = 0;

    template <class T>
    void operator()(T*& ref) {
        if constexpr (std::is_base_of_v<Component, T>) {
            Component* asComponent = ref;
            VisitComponent(asComponent);
            ref = static_cast<T*>(asComponent);
        } else {
            static_assert(std::is_same_v<T, SceneObject>, "only objects and components are remapped");
            VisitObject(ref);
        }
    }
    template <class T>
    void operator()(std::vector<T*>& refs) {
        for (auto& ref : refs) {
            (*this)(ref);
        }
    }
};

// Anything attached to a scene object. Field values are copied when the object is cloned.
class Component {
  public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    SceneObject& GetSceneObject() const { return *owner_; }
    bool IsDestroyed() const { return !life_->alive; }

    template <class T>
    T* GetComponent() const;

    // Lists the fields that point at other objects or components; see ReferenceVisitor.
    virtual void VisitReferences(ReferenceVisitor&) {}

  protected:
    Component() = default;
    // A copy belongs to no object yet and has a life of its own.
    Component(const Component& other) : cloner_(other.cloner_) {}

  private:
    friend class SceneObject;
    friend class Scene;
    template <class T>
    friend WeakRef<T> MakeHandle(T* component);

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    SceneObject* owner_ = nullptr;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    Cloner cloner_ = nullptr;
};

template <class T>
WeakRef<T> MakeHandle(T* component) {
    if (component == nullptr) {
        return {};
    }
    return WeakRef<T>(component, component->life_);
}

}  // namespace engine
