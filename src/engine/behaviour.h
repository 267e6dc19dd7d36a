#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {

class Engine;

// A component with a lifecycle. The engine calls, on the game's one thread:
//   OnCreate   once, when the behaviour is made or cloned into a shown object, or when its object is
//              first shown;
//   OnEnable / OnDisable   each time the behaviour becomes active (object shown and behaviour enabled)
//              or stops being so;
//   OnStart    once, at the start of the first frame in which the behaviour is active;
//   OnUpdate   every frame while it is active;
//   OnDestroy  when its object is destroyed (after OnDisable if it was active).
// Hidden objects run nothing, and hiding an object stops its behaviours' routines.
class Behaviour : public Component {
  public:
    ~Behaviour() override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Object shown (with all its ancestors) and the behaviour enabled.
    bool IsActiveAndEnabled() const;
    // Whether OnStart has run: until then the behaviour holds only what was set on it.
    bool HasStarted() const { return started_; }

    // Routines run until their first wait now, then resume between frames.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const { return routines_.size(); }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The whole game stood still for this long (a phone frozen for seconds) and no frame played it.
    virtual void OnTimeSkipped(float /*seconds*/) {}

  protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other)
        : Component(other), enabled_(other.enabled_), updates_(other.updates_) {}

    Engine& GetEngine() const;
    float DeltaTime() const;
    float TimeSinceStart() const;

  private:
    friend class Scene;
    friend class SceneObject;

    struct RoutineSlot {
        Routine::Handle handle;
        double resumeAt = 0;
        long long resumeFrame = 0;
        bool running = false;
        bool cancelled = false;
    };

    void Schedule(RoutineSlot& slot) const;
    void TickRoutines();
    // Called by the scene when the behaviour's active state changes.
    void SetLive(bool live);

    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;        // last active state the behaviour was told about
    bool updates_ = true;      // its class has an OnUpdate of its own; set when it is added
    std::uint64_t order_ = 0;  // its place among the scene's behaviours
    std::vector<std::shared_ptr<RoutineSlot>> routines_;
};

}  // namespace engine
