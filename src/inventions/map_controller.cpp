/*
 * Moves and scales the technology map inside its canvas. Opening positions are computed by framing
 * a target node together with nearby nodes on sale, lining the view up with the grid and clamping
 * the result to the map's edges. One finger pans, and two fingers zoom by the change in their
 * distance. The drag handlers share the last pointer position, the finger it belongs to and the
 * last pinch positions, so each handler has to leave them current for the next step.
 */
#include "inventions/map_controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base_entity.h"
#include "engine/engine.h"
#include "engine/scene_object.h"
#include "engine/widgets/zoom_view.h"
#include "inventions/invention_map.h"
#include "inventions/invention_service.h"

namespace game {

// The candidate comes from InventionMap, so its ShowInventions should have run first; without a
// candidate the view opens on Steel. If no shown node carries the target's Id, the view's start
// position is left alone.
void MapController::CenterStart() {
    const BaseEntity* candidate = InventionMap::Instance().GetCandidateToFirstOpen();
    const EntityType target = candidate != nullptr ? candidate->GetEntityType() : EntityType::Steel;
    auto* view = zoom != nullptr ? zoom->GetComponent<engine::ZoomView>() : nullptr;
    if (image == nullptr || view == nullptr) {
        return;
    }
    for (const Id* id : image->GetSceneObject().GetComponentsInChildren<Id>(false)) {
        if (id->GetEntityType() == target) {
            const engine::Vec2 start = StartShowing(FrameOn(id->GetSceneObject()));
            view->SetStartPosition({start.x, start.y, -id->GetSceneObject().GetLocalPosition().z});
            return;
        }
    }
}

// Brings the node that contains the given object into view, and leaves the map still if its cell
// is already wholly visible.
void MapController::ShowWhole(const engine::SceneObject& below) {
    const engine::SceneObject* node = &below;
    // Climbs to the direct child of this object, since cells are computed from positions local to
    // the map. An object outside the map ends at a root without a parent and is ignored below.
    while (node->GetParent() != nullptr && node->GetParent() != &GetSceneObject()) {
        node = node->GetParent();
    }
    if (node->GetParent() == nullptr || canvasRect == nullptr || imageRect == nullptr) {
        return;
    }
    engine::SceneObject& map = imageRect->GetSceneObject();
    const float scale = map.GetLocalScale().x;
    const Frame cell = CellOf(*node);
    const engine::Vec2 at = map.GetLocalPosition().xy();
    const engine::Vec2 half = canvasRect->GetSize() * 0.5f;
    // Map units become canvas units, measured from the canvas's middle. With the map at x = 100
    // and scale 1, a cell from 200 to 400 covers 300 to 500, which sticks out of a canvas 800 wide
    // (-400 to 400).
    const engine::Vec2 lo = at + cell.min * scale;
    const engine::Vec2 hi = at + cell.max * scale;
    // Half a unit of tolerance, so that rounding does not move a map whose cell ends right at the
    // canvas's edge.
    constexpr float kSlack = 0.5f;
    if (lo.x >= -half.x - kSlack && lo.y >= -half.y - kSlack && hi.x <= half.x + kSlack &&
        hi.y <= half.y + kSlack) {
        return;
    }
    // The grid is laid out at the map's own size; scaled, the node is only brought to the middle.
    const engine::Vec2 start =
        scale == 1 ? StartShowing(FrameOn(*node)) : (cell.min + cell.max) * (-0.5f * scale);
    map.SetLocalPosition(ClampPositionToCanvas({start.x, start.y, map.GetLocalPosition().z}));
}

MapController::Frame MapController::CellOf(const engine::SceneObject& node) const {
    const engine::Vec2 centre = node.GetLocalPosition().xy();
    // Off the grid, or with none, the node's own rectangle.
    const engine::RectTransform* rect = node.GetRectTransform();
    engine::Vec2 half = rect != nullptr ? rect->GetSize() * 0.5f : engine::Vec2{};
    // Columns count rightwards and tiers downwards from gridCorner, the grid's top left. With the
    // corner at (-500, 300) and cells of 200 × 100, a centre at (-150, 130) is in column 1, tier
    // 1: x from -300 to -100, y from 100 to 200.
    if (cellSize.x > 0 && cellSize.y > 0) {
        const float column = std::floor((centre.x - gridCorner.x) / cellSize.x);
        const float tier = std::floor((gridCorner.y - centre.y) / cellSize.y);
        const engine::Vec2 corner{gridCorner.x + column * cellSize.x, gridCorner.y - tier * cellSize.y};
        return {{corner.x, corner.y - cellSize.y}, {corner.x + cellSize.x, corner.y}};
    }
    return {centre - half, centre + half};
}

// Grows the target's cell into a frame that also holds other nodes on sale, cheapest first, as
// long as the whole still fits the view.
MapController::Frame MapController::FrameOn(const engine::SceneObject& target) const {
    Frame frame = CellOf(target);
    if (canvasRect == nullptr) {
        return frame;
    }
    const engine::Vec2 area = canvasRect->GetSize();
    // What fits whole: as many cells as the view holds.
    const engine::Vec2 room = cellSize.x > 0 && cellSize.y > 0
                                  ? engine::Vec2{std::max(1.0f, std::floor(area.x / cellSize.x)) * cellSize.x,
                                                 std::max(1.0f, std::floor(area.y / cellSize.y)) * cellSize.y}
                                  : area;
    // The filter admits only nodes with an entity, which the sort below relies on when it
    // dereferences it.
    std::vector<InventionService*> buyable;
    for (InventionService* node : image->GetSceneObject().GetComponentsInChildren<InventionService>(false)) {
        const BaseEntity* entity = node->GetInvention();
        if (node->IsReady() && entity != nullptr && !entity->IsOpen() && &node->GetSceneObject() != &target) {
            buyable.push_back(node);
        }
    }
    // Stable, so nodes of equal price keep the order in which they were found in the tree.
    std::stable_sort(buyable.begin(), buyable.end(), [](InventionService* a, InventionService* b) {
        return a->GetInvention()->GetOpenPrice() < b->GetInvention()->GetOpenPrice();
    });
    for (const InventionService* node : buyable) {
        const Frame cell = CellOf(node->GetSceneObject());
        const Frame wider{{std::min(frame.min.x, cell.min.x), std::min(frame.min.y, cell.min.y)},
                          {std::max(frame.max.x, cell.max.x), std::max(frame.max.y, cell.max.y)}};
        // A node too far away is skipped without ending the search, as a dearer one closer by may
        // still fit. With room for 800, a frame from 0 to 200 takes in a cell at 600 to 800, but
        // then not one at -200 to 0.
        if (wider.max.x - wider.min.x <= room.x + 0.5f && wider.max.y - wider.min.y <= room.y + 0.5f) {
            frame = wider;
        }
    }
    return frame;
}

// Gives the map position, at scale 1, that shows the frame.
engine::Vec2 MapController::StartShowing(const Frame& frame) const {
    // A map point lands in the canvas's middle when the map is moved by its negative.
    engine::Vec2 start = (frame.min + frame.max) * -0.5f;
    if (canvasRect == nullptr) {
        return start;
    }
    const engine::Vec2 area = canvasRect->GetSize();
    if (cellSize.x > 0 && cellSize.y > 0) {
        // The view's left edge on a column's, its top edge on a tier's, the frame as near the middle as
        // they allow.
        const float columns = std::max(1.0f, std::floor(area.x / cellSize.x));
        // At least one column and one tier, even when the view is smaller than a cell.
        const float tiers = std::max(1.0f, std::floor(area.y / cellSize.y));
        // For a view 900 wide, cells of 200, the grid's left at -1000 and a frame centred on 260,
        // four columns fit and the first is round(6.3 - 2) = 4. Its left edge lies at -200, so
        // start.x = -450 + 200 = -250.
        const float column = std::round((-start.x - gridCorner.x) / cellSize.x - columns / 2);
        const float tier = std::round((gridCorner.y + start.y) / cellSize.y - tiers / 2);
        start.x = -area.x / 2 - (gridCorner.x + column * cellSize.x);
        start.y = area.y / 2 - (gridCorner.y - tier * cellSize.y);
    }
    // The clamp comes last, so near the map's border staying inside it wins over lining up with
    // the grid.
    const engine::Vec3 kept = ClampPositionToCanvas({start.x, start.y, 0});
    return {kept.x, kept.y};
}

// Records where the pan starts and with which finger; Move measures its first step from here.
bool MapController::OnBeginDrag(const engine::PointerEvent& eventData) {
    lastMousePosition = eventData.position;
    panFinger_ = eventData.pointerId;
    return true;
}

bool MapController::OnPointerDown(const engine::PointerEvent&) {
    const engine::Input& input = GetEngine().GetInput();
    // The second finger going down sets the distance the pinch starts from. The flag may stay set
    // after a finger lifts, because OnDrag also asks for exactly two touches.
    if (input.TouchCount() == 2) {
        initialTouch1 = input.GetTouch(0).position;
        initialTouch2 = input.GetTouch(1).position;
        isZooming = true;
    }
    return true;
}

void MapController::OnDrag(const engine::PointerEvent& eventData) {
    // Move and Pinch use imageRect without checking it themselves.
    if (image == nullptr || canvasRect == nullptr || imageRect == nullptr) {
        return;
    }
    const engine::Input& input = GetEngine().GetInput();
    if (input.TouchCount() != 2 || !isZooming) {
        // The last step may have come from another finger (the one lifted after a pinch): measuring from
        // it would throw the map across the screen, so this finger's own step is taken.
        if (eventData.pointerId != panFinger_) {
            // Subtracting the event's own delta gives this finger's previous position: at (500,
            // 300) with a delta of (4, 0) the map moves by 4.
            lastMousePosition = eventData.position - eventData.delta;
            panFinger_ = eventData.pointerId;
        }
        currentMousePosition = eventData.position;
        Move(currentMousePosition);
        return;
    }
    // Each finger's step during a pinch keeps the pan's start with it, for when the other one lifts.
    lastMousePosition = eventData.position;
    panFinger_ = eventData.pointerId;
    const engine::Touch& finger0 = input.GetTouch(0);
    const engine::Touch& finger1 = input.GetTouch(1);
    // One moving finger is enough to change the distance; with both at rest there is nothing to
    // scale.
    if (finger0.phase == engine::TouchPhase::Moved || finger1.phase == engine::TouchPhase::Moved) {
        Pinch(finger0.position, finger1.position);
    }
}

void MapController::Move(engine::Vec2 position) {
    // Screen units are taken as the map's local units: the map's parent is not scaled.
    const engine::Vec2 d = position - lastMousePosition;
    const engine::SceneObject& own = GetSceneObject();
    const engine::Vec3 local = own.GetLocalPosition();
    const engine::Vec3 target{local.x + d.x, local.y + d.y, local.z + own.GetWorldPosition().z};
    imageRect->GetSceneObject().SetLocalPosition(ClampPositionToCanvas(target));
    // Stored even when the clamp held the map back. A finger that went 50 past the limit and
    // returns 10 therefore moves the map by 10 at once.
    lastMousePosition = position;
}

engine::Vec3 MapController::ClampPositionToCanvas(engine::Vec3 targetPosition) const {
    if (canvasRect == nullptr || imageRect == nullptr) {
        return targetPosition;
    }
    const engine::Vec2 area = canvasRect->GetSize();
    // The limits depend on the current scale. For an area 800 wide, a map 2000 wide may move
    // between -600 and 600 at scale 1, but only between -100 and 100 at scale 0.5.
    const engine::Vec2 map = imageRect->GetSize() * imageRect->GetSceneObject().GetLocalScale().xy();
    // A map narrower than its area takes the first bound.
    const auto clampAxis = [](float value, float areaSize, float mapSize) {
        if (value < areaSize / 2 - mapSize / 2) {
            return areaSize / 2 - mapSize / 2;
        }
        if (value > mapSize / 2 - areaSize / 2) {
            return mapSize / 2 - areaSize / 2;
        }
        return value;
    };
    return {clampAxis(targetPosition.x, area.x, map.x), clampAxis(targetPosition.y, area.y, map.y),
            targetPosition.z};
}

void MapController::Pinch(engine::Vec2 p0, engine::Vec2 p1) {
    const float now = (p0 - p1).Length();
    const float before = (initialTouch1 - initialTouch2).Length();
    const float scale = imageRect->GetSceneObject().GetLocalScale().x;
    // The change in distance becomes a factor on the current scale, and ScaleImage takes the
    // difference. If zoomSpeed times the frame time is 0.01, spreading the fingers by 20 gives
    // 1.2, so a scale of 0.5 changes by 0.1.
    ScaleImage(((now - before) * zoomSpeed * DeltaTime() + 1) * scale - scale);
    // The next step is measured from these positions, not from the start of the pinch.
    initialTouch1 = p0;
    initialTouch2 = p1;
}

// Tells whether the map would stay at or below its own size and still cover its parent's
// rectangle. A map 2000 wide in an area 800 wide can go down to 0.4, if its height allows it too.
bool MapController::CanScaleBy(float scaleDelta) const {
    const engine::SceneObject* parent =
        imageRect != nullptr ? imageRect->GetSceneObject().GetParent() : nullptr;
    const engine::RectTransform* area = parent != nullptr ? parent->GetRectTransform() : nullptr;
    if (area == nullptr) {
        return false;
    }
    const float scale = imageRect->GetSceneObject().GetLocalScale().x + scaleDelta;
    const engine::Vec2 size = imageRect->GetSize() * scale;
    const engine::Vec2 areaSize = area->GetSize();
    return scale <= 1 && size.x >= areaSize.x && size.y >= areaSize.y;
}

// Changes the scale by the given amount while keeping the parent's rectangle covered, moving the
// map if need be. A step that would take the scale above 1 is dropped whole, not shortened.
void MapController::ScaleImage(float scaleDelta) {
    if (imageRect == nullptr) {
        return;
    }
    engine::SceneObject& map = imageRect->GetSceneObject();
    const engine::SceneObject* parent = map.GetParent();
    const engine::RectTransform* area = parent != nullptr ? parent->GetRectTransform() : nullptr;
    const float scale = map.GetLocalScale().x + scaleDelta;
    if (area == nullptr || scale > 1) {
        return;
    }
    const engine::Vec2 size = imageRect->GetSize() * scale;
    const engine::Vec3 at = map.GetLocalPosition();
    const engine::Vec2 areaMin = area->GetRectMin();
    const engine::Vec2 areaMax = area->GetRectMax();
    // The edges as they would be at the new scale around the present position; the scale itself is
    // not applied yet.
    const float left = at.x - size.x / 2;
    const float right = at.x + size.x / 2;
    const float bottom = at.y - size.y / 2;
    const float top = at.y + size.y / 2;
    const bool leftGap = left > areaMin.x;
    const bool rightGap = right < areaMax.x;
    const bool bottomGap = bottom > areaMin.y;
    const bool topGap = top < areaMax.y;

    if (!leftGap && !rightGap && !bottomGap && !topGap) {
        map.SetLocalScale({scale, scale, 1});
        map.SetLocalPosition({at.x * (1 + scaleDelta), at.y * (1 + scaleDelta), at.z});
        return;
    }
    // Gaps on opposite sides: the map would be smaller than its area.
    if ((leftGap && rightGap) || (bottomGap && topGap)) {
        return;
    }
    // Close the gap by moving the map towards it; if that opens one on the other side, stop there.
    if (leftGap) {
        // With the parent from -400 to 400 and the scaled map 1000 wide at x = 150, the left edge
        // is at -350. Moving by the gap of 50 gives x = 100, and the right edge at 600 still
        // covers the parent.
        const float x = at.x - (left - areaMin.x);
        if (x + size.x / 2 < areaMax.x) {
            return;
        }
        map.SetLocalPosition({x, at.y, at.z});
    }
    if (rightGap) {
        const float x = at.x + (areaMax.x - right);
        if (x - size.x / 2 > areaMin.x) {
            return;
        }
        map.SetLocalPosition({x, at.y, at.z});
    }
    if (topGap) {
        const float y = at.y + (areaMax.y - top);
        if (y - size.y / 2 > areaMin.y) {
            return;
        }
        // Read again, because closing a gap at the left or right may have changed x since the
        // position was first taken.
        const engine::Vec3 now = map.GetLocalPosition();
        map.SetLocalPosition({now.x, now.y + (areaMax.y - top), now.z});
    }
    if (bottomGap) {
        const float y = at.y + (areaMin.y - bottom);
        if (y + size.y / 2 < areaMax.y) {
            return;
        }
        const engine::Vec3 now = map.GetLocalPosition();
        map.SetLocalPosition({now.x, now.y - (bottom - areaMin.y), now.z});
    }
    map.SetLocalScale({scale, scale, 1});
}

}  // namespace game
