#pragma once

#include "engine/math.h"

namespace engine {

class SceneObject;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;                   // screen point now
    Vec2 delta;                      // since the previous event of this pointer
    Vec2 pressPosition;              // where the pointer went down
    SceneObject* pressed = nullptr;  // the object hit when the pointer went down
};

// Mixed into a behaviour that takes pointer events. An event goes to the object under the pointer and
// then up through its ancestors until a handler returns true (takes it).
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual bool OnPointerUp(const PointerEvent&) { return false; }
    virtual bool OnPointerClick(const PointerEvent&) { return false; }
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
