#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/base_entity.h"
#include "core/entity_type.h"
#include "engine/behaviour.h"
#include "engine/cached_component.h"
#include "engine/math.h"
#include "engine/widgets/graphic.h"
#include "format/shown_text.h"

namespace game {

// Shows, next to an item, each ingredient's stock against what one batch needs, switching to the
// ingredients' names every 3 seconds so the player can tell which count is which.
class IngredientsIdicator : public engine::Behaviour {
  public:
    static constexpr float kSwitchSeconds = 3.0f;

    std::vector<engine::SceneObject*> prefTexts;  // one per ingredient, each with a text label
    engine::Color redColor{243, 238, 0, 1};
    std::vector<engine::TextLabel*> texts;
    bool isShowHint = false;
    bool isRuning = false;
    std::vector<EntityType> ingredients;
    // Live ingredient entity -> amount per batch, in the order of ingredients; built once.
    std::optional<std::vector<std::pair<engine::SceneObject*, std::int32_t>>> ingredientPrefabs;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    void ShowHintForThreeSeconds();

  private:
    // Per ingredient: its entity, found once on its item, and the count text last made for it.
    struct ShownCount {
        engine::CachedComponent<BaseEntity> entity;
        ShownText<std::pair<std::int32_t, std::int32_t>> text;
    };

    void BuildIngredients();
    std::optional<std::int32_t> GetIngredientCountByEntity(engine::SceneObject& item,
                                                           EntityType ingredient) const;
    engine::Routine Alternate();

    std::vector<ShownCount> shown_;
};

}  // namespace game
