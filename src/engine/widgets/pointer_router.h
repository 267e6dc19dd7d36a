#pragma once

#include <map>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/weak_ref.h"
#include "engine/widgets/pointer_event.h"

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
    // Ends a pointer where it last was, with no click: for a press the system took away, as when
    // the game goes to the background with a finger down.
    void Cancel(int pointerId);

    // The one selected widget: the last that took a press; a press that nothing takes clears it.
    void Select(Component* component) { selected_ = MakeHandle(component); }
    bool IsSelected(const Component* component) const {
        return component != nullptr && selected_.Get() == component;
    }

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

    // Tells the handlers that the pointer is up; false when it was not down.
    bool Finish(int pointerId, Vec2 screenPoint, Pointer& finished);

    Scene& scene_;
    std::map<int, Pointer> pointers_;
    WeakRef<Component> selected_;
};

}  // namespace engine
