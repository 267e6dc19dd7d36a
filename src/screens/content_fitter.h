#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/widgets/grid_layout.h"

namespace game {

// Keeps a list's height to the rows its grid shows, so that a scroll view over it ends at its last
// shown row however many rows have been unlocked.
class ContentFitter : public engine::Behaviour {
  public:
    engine::GridLayout* grid = nullptr;  // lays out this object's children
    float extra = 0;                     // room kept below the last row

    void OnUpdate() override { Fit(); }
    void Fit();
    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(grid); }

  private:
    int ShownChildCount();

    // The last count, kept while its object's children stay as they were. A copy starts without one and
    // counts its own children.
    struct Count {
        const engine::SceneObject* object = nullptr;
        std::uint64_t version = 0;
        int shown = 0;

        Count() = default;
        Count(const Count&) {}
        Count& operator=(const Count&) { return *this; }
    };
    Count count_;
};

}  // namespace game
