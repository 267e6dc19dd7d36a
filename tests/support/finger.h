#pragma once

#include "engine/engine.h"
#include "engine/widgets/pointer_router.h"

namespace testing_support {

// One finger drags from a point of the screen by a distance, in small steps as a finger moves, a frame
// of `frame` seconds after each, and lifts.
inline void DragFinger(engine::Engine& engine, engine::Vec2 from, engine::Vec2 by, float frame) {
    engine::PointerRouter& router = engine.GetPointerRouter();
    router.Down(0, from);
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) {
        router.Move(0, from + by * (static_cast<float>(step) / kSteps));
        engine.Step(frame);
    }
    router.Up(0, from + by);
    engine.Step(frame);
}

}  // namespace testing_support
