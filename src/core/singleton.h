#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/weak_ref.h"

namespace game {

// The one registered instance of a manager kind T, reached through Instance(). T names itself with
// `static constexpr const char* kTypeName`.
template <class T>
class Singleton : public engine::Behaviour {
  public:
    // The registered instance; when there is none, or it was destroyed, the first active T in the
    // scene, or else a new object named after the kind carrying a new T.
    static T& Instance() {
        if (T* registered = Slot().Get()) {
            return *registered;
        }
        engine::Scene& scene = engine::Engine::Current().GetScene();
        T* found = scene.FindFirstActive<T>();
        if (found == nullptr) {
            found = &scene.CreateObject(T::kTypeName).template AddComponent<T>();
        }
        Slot() = engine::MakeHandle(found);
        return *found;
    }

    static bool HasInstance() { return Slot().Get() != nullptr; }

    // The shared creation step: the first of a kind registers itself, any later one removes its object.
    void OnCreate() override {
        T* registered = Slot().Get();
        if (registered == static_cast<T*>(this)) {
            return;
        }
        if (registered != nullptr) {
            GetSceneObject().GetScene().Destroy(GetSceneObject());
            return;
        }
        Slot() = engine::MakeHandle(static_cast<T*>(this));
    }

  private:
    static engine::WeakRef<T>& Slot() {
        static engine::WeakRef<T> slot;
        return slot;
    }
};

}  // namespace game
