#pragma once

#include "core/base_entity.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"

namespace game {

class InventionService;

// A connection line between two map nodes, lit once both ends are ready or open.
class LineElement : public engine::Behaviour {
  public:
    engine::SceneObject* first = nullptr;
    engine::SceneObject* second = nullptr;
    InventionService* firstBtn = nullptr;
    InventionService* secondBtn = nullptr;
    BaseEntity* firstEntity = nullptr;
    BaseEntity* secondEntity = nullptr;

    void OnStart() override { Init(); }
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    void Init();
    // Lights the line when both ends are ready or open; a lit line is never dimmed again.
    void process();

  private:
    bool HasEnds() const;
};

}  // namespace game
