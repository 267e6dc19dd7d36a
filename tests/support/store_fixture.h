#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "core/base_entity.h"
#include "core/storage.h"
#include "engine/engine.h"

namespace testing_support {

// Builds entity templates and a store over them, the way the game's scene does.
class StoreBuilder {
  public:
    explicit StoreBuilder(engine::Engine& engine) : engine_(engine) {}

    template <class Kind>
    Kind& Template(game::EntityType type, bool open = false) {
        engine::SceneObject& object = engine_.GetScene().CreateTemplate(game::EntityTypeName(type));
        Kind& entity = object.AddComponent<Kind>();
        entity.entityType = type;
        entity.labelName = game::EntityTypeName(type);
        entity.isOpen = open;
        entity.timePerCycle = 10;
        entity.minedCountPerCycle = 1;
        prefabs_.push_back(&object);
        return entity;
    }
    void AddPlainTemplate(engine::SceneObject& object) { prefabs_.push_back(&object); }

    // Shows the store only after its templates are set, so its creation step sees them. The store
    // loads (or on a first start writes) the save in the engine's data folder like the game's; its
    // money is then cleared, so that tests say what they need. configure sets the store's other scene
    // fields (the factory containers) before its creation step.
    using Configure = std::function<void(game::Storage&)>;
    game::Storage& Build(const Configure& configure = {}) {
        game::Storage& storage = BuildAsTheGameDoes(configure);
        storage.money = 0;
        return storage;
    }
    game::Storage& BuildAsTheGameDoes(const Configure& configure = {}) {
        engine::SceneObject& object = engine_.GetScene().CreateObject("Storage");
        object.SetActive(false);
        auto& storage = object.AddComponent<game::Storage>();
        storage.prefabs = prefabs_;
        if (configure) {
            configure(storage);
        }
        object.SetActive(true);
        return storage;
    }

  private:
    engine::Engine& engine_;
    std::vector<engine::SceneObject*> prefabs_;
};

}  // namespace testing_support
