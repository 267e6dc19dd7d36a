#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour_queue.h"
#include "engine/scene_object.h"

namespace engine {

class Behaviour;
class Clock;

// Owns every scene object. Objects are made shown under a shown parent or as roots; templates sit
// on a shelf of their own, never shown or searched, ready to be cloned.
class Scene {
  public:
    explicit Scene(const Clock& clock);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& CreateTemplate(std::string name);

    // Copies source and its subtree with every component and field value. References that point into
    // the source subtree point at the copies; references outside it stay. The copy keeps source's
    // local transform and shown flags and becomes the last child of parent (a root when null).
    SceneObject& Clone(const SceneObject& source, SceneObject* parent = nullptr);

    // Runs OnDisable/OnDestroy for the subtree now, unlinks it and frees it at the end of the frame.
    void Destroy(SceneObject& object);

    std::size_t GetRootCount() const { return roots_.size(); }
    SceneObject& GetRoot(std::size_t index) const { return *roots_[index]; }
    SceneObject* FindObject(const std::string& name) const;

    // The first behaviour of a kind on a shown object, in hierarchy order.
    template <class T>
    T* FindFirstActive() const;
    template <class T>
    std::vector<T*> FindAll(bool includeHidden = false) const;

    // The frame steps, called by the engine.
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void CollectGarbage();
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    void BroadcastTimeSkipped(float seconds);

    const Clock& GetClock() const { return clock_; }
    // Changes whenever a component joins the scene or an object leaves it, to a number no scene had
    // before, so that a list of the scene's components found once can be kept until it does.
    std::uint64_t GetComponentsVersion() const { return componentsVersion_; }

  private:
    friend class SceneObject;
    friend class Behaviour;

    std::unique_ptr<SceneObject> MakeObject(std::string name);
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void Register(Component& component);
    // Tells every behaviour in the subtree whether it is now active; creates the ones never created.
    void Propagate(SceneObject& object);
    void Notify(Behaviour& behaviour);
    std::vector<Behaviour*> LiveBehaviours() const;

    const Clock& clock_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::unique_ptr<SceneObject> templateShelf_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<Behaviour*> behaviours_;  // every attached behaviour, in the order they were added
    // The frame's passes touch only the behaviours they concern: each behaviour visited is a cache
    // miss in a frame that starts with the caches full of the last drawing.
    std::vector<Behaviour*> updaters_;  // those whose class has an OnUpdate, in the same order
    BehaviourQueue starting_;           // active but not yet started
    BehaviourQueue routineOwners_;      // with routines, or with none since they were last visited
    std::uint64_t nextOrder_ = 0;
    std::uint64_t componentsVersion_ = 0;
    bool behavioursDirty_ = false;
};

template <class T>
T* Scene::FindFirstActive() const {
    for (const auto& root : roots_) {
        if (T* found = root->GetComponentInChildren<T>(false)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindAll(bool includeHidden) const {
    std::vector<T*> result;
    for (const auto& root : roots_) {
        auto found = root->GetComponentsInChildren<T>(includeHidden);
        result.insert(result.end(), found.begin(), found.end());
    }
    return result;
}

}  // namespace engine
