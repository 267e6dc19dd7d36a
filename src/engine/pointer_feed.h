#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "engine/engine.h"
#include "engine/weak_ref.h"

namespace engine {

class Selectable;

// The mouse and a backend's fingers, already in design units, handed to Input and the PointerRouter,
// with the hover highlight of the mouse. Every windowed backend feeds its pointers through one.
class PointerFeed {
  public:
    static constexpr int kMouseFinger = 0;
    // How the backend names a finger: its device and its number there.
    using FingerKey = std::pair<std::int64_t, std::int64_t>;

    explicit PointerFeed(Engine& engine) : engine_(engine) {}

    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);
    // Lets go of every finger without a tap: the press was cut off, not finished.
    void ReleaseAll();
    bool IsHeld(int id) const { return held_.contains(id); }

    void Hover(Vec2 position);
    void EndHover();

    enum class Phase { Down, Move, Up };
    // A backend's finger by its own name: a new one gets the lowest free id above the mouse's, so ids
    // stay small and are reused; a finger the feed does not know is ignored until it comes down.
    void Finger(FingerKey key, Phase phase, Vec2 position);

  private:
    int FingerId(FingerKey key, bool assign);
    void ForgetFinger(FingerKey key);

    Engine& engine_;
    std::map<FingerKey, int> fingers_;
    // Ids below nextFingerId_ that no finger holds; every id from nextFingerId_ up is free. With these
    // the lowest free id is found at once, however many fingers are down.
    std::set<int> freeFingerIds_;
    int nextFingerId_ = kMouseFinger + 1;
    std::map<int, Vec2> held_;  // engine finger id → last position
    WeakRef<Selectable> hovered_;
};

}  // namespace engine
