#pragma once

#include <map>

#include "platform/math.h"
#include "platform/ui/pointer_event.h"
#include "platform/weak_ref.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

// Turns presses, moves and releases of each pointer into pointer events on the topmost shown,
// hit-taking graphic under it, passed up its ancestors until a handler takes them.
class PointerRouter {
  public:
    explicit PointerRouter(Scene& scene) : scene_(scene) {}

    void Down(int pointerId, Vec2 screenPoint);
    void Move(int pointerId, Vec2 screenPoint);
    void Up(int pointerId, Vec2 screenPoint);

    // The topmost object whose graphic takes hits at the point, or null.
    SceneObject* HitTest(Vec2 screenPoint) const;

    static constexpr float kDragThreshold = 10;  // design units a finger moves before a drag begins

  private:
    struct Pointer {
        WeakRef<SceneObject> pressed;
        WeakRef<Component> downHandler;
        WeakRef<Component> dragHandler;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
    };

    Scene& scene_;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
