#pragma once

#include <filesystem>
#include <map>

#include "core/storage.h"
#include "engine/engine.h"
#include "persistence/sleep_service.h"
#include "production/mine.h"
#include "support/factory_line.h"
#include "support/store_fixture.h"

namespace testing_support {

// The production side of the game over a data folder, built in the order the game's scene loads: the
// ore mines and the three factory lines first, then the store, whose start-up loads the save file,
// credits the time away and rebuilds the lines, then the sleep service.
//
// Ores Copper, Iron and Carbon (10 s cycles); Steel (60 s, 2 Iron and 1 Carbon) and Duralumin (10 s,
// no ingredients) on the alloy line of three slots; SteamEngine (30 s, 1 Steel) on the component line
// and StanokI (120 s, 1 SteamEngine) on the product line, two slots each. One slot per line is open
// from the start; every entity is open.
struct ProductionScene {
    engine::Engine engine;
    game::Storage* storage = nullptr;
    engine::SceneObject* ores = nullptr;
    std::map<game::EntityType, game::Mine*> mines;
    FactoryLine alloys;
    FactoryLine components;
    FactoryLine products;
    game::SleepService* sleep = nullptr;

    explicit ProductionScene(const std::filesystem::path& dataFolder)
        : engine(engine::EngineSettings{.dataFolder = dataFolder}) {
        engine::Scene& scene = engine.GetScene();
        ores = &scene.CreateObject("Ores");
        for (game::EntityType ore :
             {game::EntityType::Copper, game::EntityType::Iron, game::EntityType::Carbon}) {
            auto& mine = scene.CreateObject(game::EntityTypeName(ore), ores).AddComponent<game::Mine>();
            mine.entityType = ore;
            mines[ore] = &mine;
        }
        alloys = BuildFactoryLine(engine, {.name = "Alloys",
                                           .products = {game::EntityType::Steel, game::EntityType::Duralumin},
                                           .slotCount = 3});
        components = BuildFactoryLine(
            engine, {.name = "Components", .products = {game::EntityType::SteamEngine}, .slotCount = 2});
        products = BuildFactoryLine(
            engine, {.name = "Products", .products = {game::EntityType::StanokI}, .slotCount = 2});

        StoreBuilder builder(engine);
        for (game::EntityType ore :
             {game::EntityType::Copper, game::EntityType::Iron, game::EntityType::Carbon}) {
            builder.Template<game::Ore>(ore, true);
        }
        Recipe(builder.Template<game::Alloy>(game::EntityType::Steel, true), 60,
               {{game::EntityType::Iron, 2}, {game::EntityType::Carbon, 1}});
        builder.Template<game::Alloy>(game::EntityType::Duralumin, true);
        Recipe(builder.Template<game::SimpleProduct>(game::EntityType::SteamEngine, true), 30,
               {{game::EntityType::Steel, 1}});
        Recipe(builder.Template<game::SmartProduct>(game::EntityType::StanokI, true), 120,
               {{game::EntityType::SteamEngine, 1}});
        storage = &builder.BuildAsTheGameDoes([this](game::Storage& store) {
            store.oresFactory = ores;
            store.alloyFactory = alloys.root;
            store.simpleProductFacory = components.root;
            store.smartProductFacory = products.root;
        });

        sleep = &scene.CreateObject("SleepService").AddComponent<game::SleepService>();
        sleep->oreMiningContainer = ores;
        sleep->alloyMiningContainer = alloys.root;
        sleep->simpleMiningContainer = components.root;
        sleep->smartMiningContainer = products.root;
    }

    int Stock(game::EntityType type) const { return storage->GetEntity(type)->currentCount; }
    void SetStock(game::EntityType type, int count) const { storage->GetEntity(type)->currentCount = count; }

  private:
    template <class Kind>
    static void Recipe(Kind& entity, float timePerCycle,
                       std::initializer_list<std::pair<game::EntityType, int>> ingredients) {
        entity.timePerCycle = timePerCycle;
        for (const auto& [type, count] : ingredients) {
            entity.ingredients.push_back(type);
            entity.ingredientCount.push_back(count);
        }
    }
};

}  // namespace testing_support
