/*
 * Keeps one record per pointer from press to release and turns raw positions into handler calls.
 * Down hit-tests and stores who took the press; Move begins a drag once the pointer is far enough
 * from its press point, then feeds it. Up and Cancel both close the record through Finish, and
 * only Up can go on to a click. Targets are held as weak handles, so one destroyed between two
 * events is passed over.
 */
#include "engine/widgets/pointer_router.h"

#include "engine/behaviour.h"
#include "engine/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw_order.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

namespace {

// The nearest group is asked first: one that lets hits through settles it as false, and one that
// ignores its parents settles it as true before the groups above are asked.
bool BlocksHits(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->GetParent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
            if (!group->blocksRaycasts) {
                return false;
            }
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

// Starts at the parent, so a mask clips what is below it but not a graphic on its own object. A
// mask without a rectangle clips nothing.
bool InsideMasks(const SceneObject& object, Vec2 point) {
    for (const SceneObject* o = object.GetParent(); o != nullptr; o = o->GetParent()) {
        const auto* mask = o->GetComponent<RectMask>();
        if (mask != nullptr && mask->IsActiveAndEnabled() && o->GetRectTransform() != nullptr &&
            !o->GetRectTransform()->ContainsScreenPoint(point)) {
            return false;
        }
    }
    return true;
}

bool TakesHit(const SceneObject& object, Vec2 point) {
    const RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr || !rect->ContainsScreenPoint(point)) {
        return false;
    }
    bool hasTarget = false;
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic != nullptr && graphic->raycastTarget && graphic->IsActiveAndEnabled()) {
            hasTarget = true;
            break;
        }
    }
    // The walks up the ancestors come last and run only for an object that contains the point and
    // has a graphic taking hits.
    return hasTarget && IsCanvasDrawn(object) && BlocksHits(object) && InsideMasks(object, point);
}

// Visits in draw order and overwrites topmost on each hit, so what remains is the one drawn last.
// Children are searched even when their parent misses, since they may reach outside its rectangle;
// an inactive object rules out its whole subtree.
void CollectHits(SceneObject& object, Vec2 point, SceneObject*& topmost) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (TakesHit(object, point)) {
        topmost = &object;
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        CollectHits(object.GetChild(i), point, topmost);
    }
}

// Offers an event to the handlers on the object and then on its ancestors; returns the taker.
template <class Call>
Component* Bubble(SceneObject* start, const Call& call) {
    // A null start, as from a press on nothing, returns null at once.
    for (SceneObject* o = start; o != nullptr; o = o->GetParent()) {
        for (const auto& component : o->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (handler != nullptr && behaviour != nullptr && behaviour->IsActiveAndEnabled() &&
                call(*handler)) {
                return component.get();
            }
        }
    }
    return nullptr;
}

// Null both when the target is gone and when the component is no handler.
PointerHandler* AsHandler(const WeakRef<Component>& ref) {
    return dynamic_cast<PointerHandler*>(ref.Get());
}

}  // namespace

SceneObject* PointerRouter::HitTest(Vec2 screenPoint) const {
    SceneObject* topmost = nullptr;
    for (SceneObject* root : RootsInDrawOrder(scene_)) {
        CollectHits(*root, screenPoint, topmost);
    }
    return topmost;
}

void PointerRouter::Down(int pointerId, Vec2 screenPoint) {
    Pointer pointer;
    pointer.pressPosition = screenPoint;
    pointer.lastPosition = screenPoint;
    SceneObject* hit = HitTest(screenPoint);
    if (hit != nullptr) {
        pointer.pressed = hit->Handle();
    }
    PointerEvent event{pointerId, screenPoint, {}, screenPoint, hit};
    pointer.downHandler = MakeHandle(Bubble(hit, [&](PointerHandler& h) { return h.OnPointerDown(event); }));
    if (!pointer.downHandler) {
        Select(nullptr);
    }
    pointers_[pointerId] = pointer;
}

void PointerRouter::Move(int pointerId, Vec2 screenPoint) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        return;
    }
    Pointer& pointer = it->second;
    PointerEvent event{pointerId, screenPoint, screenPoint - pointer.lastPosition, pointer.pressPosition,
                       pointer.pressed.Get()};
    pointer.lastPosition = screenPoint;
    // Measured from the press point, so slow movement adds up: being (6, 8) away is a length of 10
    // and begins the drag.
    if (!pointer.dragging && (screenPoint - pointer.pressPosition).Length() >= kDragThreshold) {
        // Set even if no handler takes the drag, because Up reads it to withhold the click. The
        // move that begins a drag also delivers its first OnDrag below.
        pointer.dragging = true;
        pointer.dragHandler = MakeHandle(
            Bubble(pointer.pressed.Get(), [&](PointerHandler& h) { return h.OnBeginDrag(event); }));
    }
    if (pointer.dragging) {
        if (PointerHandler* handler = AsHandler(pointer.dragHandler)) {
            handler->OnDrag(event);
        }
    }
}

bool PointerRouter::Finish(int pointerId, Vec2 screenPoint, Pointer& finished) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        return false;
    }
    // Copied out and erased before any handler runs, so a handler that calls back into the router
    // finds this pointer already gone.
    finished = it->second;
    pointers_.erase(it);
    PointerEvent event{pointerId, screenPoint, screenPoint - finished.lastPosition, finished.pressPosition,
                       finished.pressed.Get()};
    if (PointerHandler* handler = AsHandler(finished.downHandler)) {
        handler->OnPointerUp(event);
    }
    if (finished.dragging) {
        if (PointerHandler* handler = AsHandler(finished.dragHandler)) {
            handler->OnEndDrag(event);
        }
    }
    return true;
}

void PointerRouter::Up(int pointerId, Vec2 screenPoint) {
    Pointer pointer;
    if (!Finish(pointerId, screenPoint, pointer) || pointer.dragging) {
        return;
    }
    const PointerEvent event{pointerId, screenPoint, screenPoint - pointer.lastPosition,
                             pointer.pressPosition, pointer.pressed.Get()};
    // Looked up after Finish, as the release handler may have destroyed the object. The hit test
    // below likewise sees whatever that handler changed.
    SceneObject* pressed = pointer.pressed.Get();
    SceneObject* released = HitTest(screenPoint);
    // The click is offered to the pressed object, not the released one, so a press on a button let
    // go over its label still counts for the button.
    if (pressed != nullptr && released != nullptr && released->IsDescendantOf(*pressed)) {
        Bubble(pressed, [&](PointerHandler& h) { return h.OnPointerClick(event); });
    }
}

void PointerRouter::Cancel(int pointerId) {
    if (auto it = pointers_.find(pointerId); it != pointers_.end()) {
        Pointer pointer;
        // The position goes in by value, which matters because Finish erases the record it is read
        // from. It also makes the event's delta zero.
        Finish(pointerId, it->second.lastPosition, pointer);
    }
}

}  // namespace engine
