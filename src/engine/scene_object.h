#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/weak_ref.h"

namespace engine {

class Behaviour;
class Scene;
class RectTransform;

// A node of the scene tree: a name, an ordered list of children, components, a local transform and an
// own shown flag. An object is effectively shown only while it and every ancestor are shown.
class SceneObject {
  public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return *scene_; }

    // Hierarchy.
    SceneObject* GetParent() const { return parent_; }
    std::size_t GetChildCount() const { return children_.size(); }
    SceneObject& GetChild(std::size_t index) const { return *children_[index]; }
    SceneObject* FindChild(const std::string& name) const;
    // Moves this object under newParent (nullptr: a root of the scene), last among its children.
    // keepWorld keeps its world position, rotation and scale; otherwise its local values stay.
    void SetParent(SceneObject* newParent, bool keepWorld = true);
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    bool IsDescendantOf(const SceneObject& ancestor) const;
    // Changes whenever a child is added, removed or moved among its siblings, or shown or hidden, so
    // that a behaviour reading the children can tell when to read them again.
    std::uint64_t GetChildrenVersion() const { return childrenVersion_; }

    // Shown state.
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    bool IsDestroyed() const { return !life_->alive; }
    WeakRef<SceneObject> Handle() { return WeakRef<SceneObject>(this, life_); }

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants in hierarchy order (each object before its children).
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const;
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Transform. Positions are in the parent's space; world space is screen space (the interface is
    // drawn as an overlay, with no camera).
    Vec3 GetLocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 GetLocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 angles) { localEuler_ = angles; }
    Vec3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }
    Affine2D GetLocalMatrix() const;
    Affine2D GetWorldMatrix() const;
    Vec3 GetWorldPosition() const;
    void SetWorldPosition(Vec3 position);
    float GetWorldRotation() const;  // degrees about z
    Vec2 GetLossyScale() const;
    RectTransform* GetRectTransform() const { return rect_; }

  private:
    friend class Scene;
    friend class RectTransform;
    SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeHidden, bool firstOnly) const;
    void AttachComponent(std::unique_ptr<Component> component, bool updates);
    void RefreshActiveInHierarchy();
    std::unique_ptr<SceneObject> DetachFromParent();
    std::vector<std::unique_ptr<SceneObject>>& SiblingList() const;

    Scene* scene_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::uint64_t childrenVersion_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;  // lives under the scene's template shelf: never shown, never searched
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    RectTransform* rect_ = nullptr;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

// Whether T's OnUpdate is Behaviour's own, which does nothing: such behaviours are left out of the
// frame's update pass. An OnUpdate that cannot be named from here counts as one of its own.
template <class T>
constexpr bool InheritsBehaviourUpdate() {
    if constexpr (requires { &T::OnUpdate; }) {
        return std::is_same_v<decltype(&T::OnUpdate), void (Behaviour::*)()>;
    } else {
        return false;
    }
}

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(std::is_copy_constructible_v<T>, "components are copied when objects are cloned");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    component->cloner_ = [](const Component& source) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(source));
    };
    AttachComponent(std::move(component), !InheritsBehaviourUpdate<T>());
    return result;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->IsDestroyed()) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->IsDestroyed()) {
            result.push_back(typed);
        }
    }
    return result;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeHidden, bool firstOnly) const {
    if (!includeHidden && !activeInHierarchy_) {
        return;
    }
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->IsDestroyed()) {
            out.push_back(typed);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeHidden, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeHidden) const {
    std::vector<T*> found;
    CollectInChildren(found, includeHidden, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeHidden) const {
    std::vector<T*> found;
    CollectInChildren(found, includeHidden, false);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
