#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/widgets/graphic.h"

namespace game {

// Marks the selected tab, either with a small triangle (hiding that tab's caption) or with a glow.
class TriangeBtnManager : public engine::Behaviour {
  public:
    std::vector<engine::Image*> triangles;
    std::vector<engine::Image*> glowBackgrounds;
    std::vector<engine::TextLabel*> triangleText;  // the tab captions, parallel to triangles

    void ShowTriangle(int triangleIdex);
    void ShowGlowBackground(int index);

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(triangles);
        visitor(glowBackgrounds);
        visitor(triangleText);
    }
};

}  // namespace game
