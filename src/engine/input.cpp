/*
 * Keeps the list of touches for the current frame. Presses, moves and releases edit the entry with
 * the same finger id, and EndFrame must run after the frame has read them, since a released finger
 * stays listed until then.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

Touch* Input::Find(int fingerId) {
    for (auto& touch : touches_) {
        if (touch.fingerId == fingerId) {
            return &touch;
        }
    }
    return nullptr;
}

const Touch* Input::FindTouch(int fingerId) const {
    return const_cast<Input*>(this)->Find(fingerId);
}

void Input::Press(int fingerId, Vec2 position) {
    // A finger pressed again before EndFrame takes over its ended entry, so no id is listed twice.
    if (Touch* touch = Find(fingerId)) {
        *touch = {fingerId, position, {}, TouchPhase::Began};
        return;
    }
    touches_.push_back({fingerId, position, {}, TouchPhase::Began});
}

void Input::Move(int fingerId, Vec2 position) {
    if (Touch* touch = Find(fingerId)) {
        // Moves within a frame add up: x from 10 to 15 to 18 gives a delta of 8.
        touch->deltaPosition = touch->deltaPosition + (position - touch->position);
        touch->position = position;
        // A finger that lands and moves in one frame stays Began.
        if (touch->phase != TouchPhase::Began) {
            touch->phase = TouchPhase::Moved;
        }
    }
}

void Input::Release(int fingerId, Vec2 position) {
    if (Touch* touch = Find(fingerId)) {
        touch->deltaPosition = touch->deltaPosition + (position - touch->position);
        touch->position = position;
        touch->phase = TouchPhase::Ended;
    }
}

void Input::EndFrame() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (auto& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

}  // namespace engine
