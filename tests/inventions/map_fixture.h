/*
 * Gives tests a small invention tree in a live engine scene. Entity makes templates through the
 * store builder, MakeMap builds the Storage from them and attaches the map to a panel it has
 * switched off, AddNode and AddLine fill in the children, and Show switches the panel on and runs
 * one frame. The order matters: storage and map stay null until MakeMap, and AddLine finds its two
 * ends in nodeOf, which AddNode fills.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/base_entity.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "inventions/invention_map.h"
#include "inventions/invention_service.h"
#include "inventions/invention_ui_manager.h"
#include "inventions/line_element.h"
#include "monitor/monitor_controller.h"
#include "support/analytics_recorder.h"
#include "support/booster_fixture.h"
#include "support/sound_log.h"
#include "support/store_fixture.h"

namespace game {

// An invention panel as the game builds it: panel → map (the InventionMap) → node container → nodes,
// each node with its Id, purchase, look and buy button, and lines under the map. The templates are
// made first; MakeMap builds the store and the map and shows the panel.
struct MapFixture : testing_support::IdleBoosters {
    // Declared before the scene, the builder and the objects because members are initialised in
    // declaration order and those are made from it.
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    testing_support::StoreBuilder builder{engine};
    Storage* storage = nullptr;
    engine::SceneObject& panel = scene.CreateObject("InventionPanel");
    engine::SceneObject& mapObject = scene.CreateObject("Map", &panel);
    engine::SceneObject& nodes = scene.CreateObject("Nodes", &mapObject);
    InventionMap* map = nullptr;
    engine::TextLabel* monitor = nullptr;
    std::shared_ptr<engine::RecordingAnalyticsService> analytics;
    engine::MaterialRef grey = std::make_shared<engine::Material>("grey");
    engine::PictureRef glow = std::make_shared<engine::Picture>();
    engine::PictureRef plain = std::make_shared<engine::Picture>();
    // Filled by AddNode. A second node of the same type takes over the entry here, while the first
    // object stays in the scene.
    std::map<EntityType, engine::SceneObject*> nodeOf;

    template <class Kind>
    Kind& Entity(EntityType type, std::uint64_t openPrice, std::vector<EntityType> parents = {}) {
        Kind& entity = builder.Template<Kind>(type);
        entity.openPrice = openPrice;
        // Only kinds that have a parents field receive the list; for the others the argument is
        // dropped without a message.
        if constexpr (requires { entity.parents; }) {
            entity.parents = std::move(parents);
        }
        return entity;
    }

    void MakeMap() {
        storage = &builder.Build();
        engine::SceneObject& monitorObject = scene.CreateObject("Monitor");
        monitor = &monitorObject.AddComponent<engine::TextLabel>();
        monitorObject.AddComponent<MonitorController>().text = monitor;
        analytics = testing_support::RecordAnalytics();
        testing_support::MakeNamedSounds(engine);
        // The panel is off before the map component is added, so listContainer can be set and the
        // nodes and lines made before Show activates it.
        panel.SetActive(false);
        map = &mapObject.AddComponent<InventionMap>();
        map->listContainer = &nodes;
    }
    void Show() {
        panel.SetActive(true);
        engine.Step(0.02f);
    }

    engine::SceneObject& AddNode(EntityType type) {
        engine::SceneObject& node = scene.CreateObject(EntityTypeName(type), &nodes);
        node.AddComponent<Id>().SetEntityType(type);
        auto& service = node.AddComponent<InventionService>();
        auto& look = node.AddComponent<InventionUIManager>();
        engine::SceneObject& button = scene.CreateObject("buy", &node);
        button.AddComponent<engine::Image>();
        // The button is a child object, so its listener is bound to the service on the node above
        // it. Buy finds this child by the name "buy" and presses it, which ends in BuyInvention.
        button.AddComponent<engine::Button>().onClick.AddSceneListener<InventionService>(
            &service, [](InventionService& s) { s.BuyInvention(); });
        scene.CreateObject("caption", &button).AddComponent<engine::TextLabel>();
        engine::SceneObject& price = scene.CreateObject("price", &node);
        price.AddComponent<engine::TextLabel>();
        look.buyButton = &button;
        look.price = &price;
        look.glowCircle = glow;
        look.defaultCircle = plain;
        look.targetImage = &scene.CreateObject("picture", &node).AddComponent<engine::Image>();
        look.grayscaleMaterial = grey;
        nodeOf[type] = &node;
        return node;
    }
    engine::Image& AddLine(EntityType from, EntityType to) {
        engine::SceneObject& object = scene.CreateObject("line", &mapObject);
        auto& image = object.AddComponent<engine::Image>();
        image.color = {1, 1, 1, 0.3f};
        auto& line = object.AddComponent<LineElement>();
        // Both nodes must have been added already: at throws std::out_of_range for a type that
        // nodeOf does not hold.
        line.first = nodeOf.at(from);
        line.second = nodeOf.at(to);
        return image;
    }

    InventionService& Service(EntityType type) { return *nodeOf.at(type)->GetComponent<InventionService>(); }
    bool Ready(EntityType type) { return Service(type).IsReady(); }
    // Reads the built store, so MakeMap has to run first; changing a template afterwards is not
    // the same as changing this entity.
    BaseEntity& Live(EntityType type) { return *storage->GetEntity(type); }
    engine::SceneObject& BuyButton(EntityType type) { return *nodeOf.at(type)->FindChild("buy"); }
    void Buy(EntityType type) { BuyButton(type).GetComponent<engine::Button>()->Press(); }
    std::vector<std::string> Sounds() { return testing_support::PlayingSounds(engine); }
};

}  // namespace game
