#pragma once

#include "core/base_entity.h"
#include "engine/cached_component.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/widgets/graphic.h"

namespace game {

// A list row that can buy its entity open. Its open price turns green while the money suffices.
class ContainerItem : public engine::Behaviour {
  public:
    static constexpr engine::Color kAffordableColor = engine::Color::Green();

    engine::SceneObject* openBtn = nullptr;
    engine::SceneObject* openPrice = nullptr;  // carries the price label
    // Channels above 1 draw at full intensity, so this shows as yellow.
    engine::Color redColor{243, 238, 0, 1};
    BaseEntity* entity = nullptr;  // the live entity, owned by the store

    void OnStart() override;
    void OnUpdate() override { IndicateOpenBtnClrs(); }
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    // The open button: money equal to the price suffices and leaves 0.
    void OpenItem();
    void HideOpenBtn();
    void ShowOPenBtn();
    bool IsActiveItem() const { return GetSceneObject().IsActiveSelf(); }

  protected:
    void Init();
    void IndicateOpenBtnClrs();

  private:
    engine::CachedComponent<engine::TextLabel> priceLabel_;

    // The row's grandparent: the shown lists below it show the newly open entity and what it unlocks.
    const engine::SceneObject& ListsAround() const;
};

}  // namespace game
