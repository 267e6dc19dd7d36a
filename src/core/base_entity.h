#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/entity_type.h"
#include "core/stock_count.h"
#include "engine/behaviour.h"

namespace game {

// The state of one ore, alloy, component, product or technology. The store clones every template once;
// the clone is the live entity of its type and the only one the game reads and changes.
class BaseEntity : public engine::Behaviour {
  public:
    EntityType entityType = EntityType::Copper;
    std::string labelName;
    std::uint64_t price = 0;
    std::int32_t currentCount = 0;
    bool isOpen = false;
    float openTime = 0;  // carried by templates, read by nothing
    std::uint64_t openPrice = 0;
    std::int32_t minedCountPerCycle = 0;
    float timePerCycle = 0;
    std::int32_t times = 0;

    EntityType GetEntityType() const { return entityType; }
    const std::string& GetLabelName() const { return labelName; }
    std::uint64_t GetPrice() const { return price; }
    void SetPrice(std::uint64_t value) { price = value; }
    std::int32_t GetCurrentCount() const { return currentCount; }
    void SetCurrentCount(std::int32_t value) { currentCount = value; }
    std::int32_t GetMinedCountPerCycle() const { return minedCountPerCycle; }
    void SetMinedCountPerCycle(std::int32_t value) { minedCountPerCycle = value; }
    float GetTimePerCycle() const { return timePerCycle; }
    void SetTimePerCycle(float value) { timePerCycle = value; }
    std::int32_t GetTimes() const { return times; }
    void SetTimes(std::int32_t value) { times = value; }
    bool IsOpen() const { return isOpen; }
    // There is no way back: an entity once open stays open.
    void SetOpen() { isOpen = true; }
    double GetOpenPrice() const { return static_cast<double>(openPrice); }

    void AddCurrentCount(std::int32_t someCount) { currentCount = SaturatingSum(currentCount, someCount); }
    // Takes only when the stock holds enough; otherwise logs and takes nothing.
    void MinusCurrentCount(std::int32_t someCount);
};

class Ore : public BaseEntity {
  public:
    EntityType nextEntityType = EntityType::Copper;

    EntityType GetNextEntityType() const { return nextEntityType; }
};

class Alloy : public BaseEntity {
  public:
    std::vector<EntityType> ingredients;
    std::vector<std::int32_t> ingredientCount;
    std::vector<EntityType> parents;
    float priceKoef = 0;  // carried by templates, read by nothing

    std::vector<EntityType>& GetIngredients() { return ingredients; }
    std::vector<std::int32_t>& GetIngredientCount() { return ingredientCount; }
    std::vector<EntityType>& GetParents() { return parents; }
};

class Product : public BaseEntity {
  public:
    std::vector<EntityType> ingredients;
    std::vector<std::int32_t> ingredientCount;
    std::vector<EntityType> parents;
    std::vector<EntityType> children;            // carried by templates, read by nothing
    EntityType oldProduct = EntityType::Copper;  // carried by templates, read by nothing

    std::vector<EntityType>& GetIngredients() { return ingredients; }
    std::vector<std::int32_t>& GetIngredientCount() { return ingredientCount; }
    std::vector<EntityType>& GetParents() { return parents; }
    std::vector<EntityType>& GetChildren() { return children; }
    EntityType GetOldProduct() const { return oldProduct; }
};

class SimpleProduct : public Product {};
class SmartProduct : public Product {};
class Invention : public Product {};

// Tags a list row, market row, map node or factory item with the entity it shows.
class Id : public engine::Behaviour {
  public:
    EntityType entityType = EntityType::Copper;

    EntityType GetEntityType() const { return entityType; }
    void SetEntityType(EntityType type) { entityType = type; }
};

// The recipe and prerequisites of an alloy or any product; empty lists for anything else.
struct RecipeView {
    const std::vector<EntityType>* ingredients = nullptr;
    const std::vector<std::int32_t>* ingredientCount = nullptr;
    const std::vector<EntityType>* parents = nullptr;

    std::size_t Size() const { return ingredients != nullptr ? ingredients->size() : 0; }
};
RecipeView RecipeOf(const BaseEntity& entity);

}  // namespace game
