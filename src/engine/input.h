#pragma once

#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The fingers on the screen this frame, in the order they touched down. A mouse is finger 0.
// Backends report presses, moves and releases; the engine ages the phases after every frame.
class Input {
  public:
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    const Touch* FindTouch(int fingerId) const;

    void Press(int fingerId, Vec2 position);
    void Move(int fingerId, Vec2 position);
    void Release(int fingerId, Vec2 position);
    // Drops fingers that ended and marks the rest stationary until they move again.
    void EndFrame();

  private:
    Touch* Find(int fingerId);
    std::vector<Touch> touches_;
};

}  // namespace engine
