#pragma once

#include "platform/behaviour.h"
#include "platform/ui/grid_layout.h"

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
};

}  // namespace game
