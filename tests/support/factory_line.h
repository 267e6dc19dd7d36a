#pragma once

#include <string>
#include <vector>

#include "core/base_entity.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "production/factory_item.h"
#include "production/factory_item_manager.h"
#include "production/smart_mine.h"

namespace testing_support {

// A factory item as the scene makes them: a tag, the production behaviour, its clock and its bar.
inline game::SmartMine& MakeFactoryItem(engine::Scene& scene, engine::SceneObject* parent,
                                        game::EntityType type, bool shown = true) {
    engine::SceneObject& item = scene.CreateObject(game::EntityTypeName(type), parent);
    item.SetActive(false);
    item.AddComponent<game::Id>().entityType = type;
    auto& mine = item.AddComponent<game::SmartMine>();
    mine.entityType = type;
    mine.hoursTxt = &scene.CreateObject("hours", &item).AddComponent<engine::TextLabel>();
    mine.minutesTxt = &scene.CreateObject("minutes", &item).AddComponent<engine::TextLabel>();
    mine.secondsTxt = &scene.CreateObject("seconds", &item).AddComponent<engine::TextLabel>();
    mine.progressBar = &scene.CreateObject("bar", &item).AddComponent<engine::Image>();
    item.SetActive(shown);
    return mine;
}

struct FactoryLineSetup {
    std::string name = "AlloyLine";
    std::vector<game::EntityType> products;  // one parked source item each
    int slotCount = 3;
    int openAtStart = 1;
    std::int32_t openPrice = 100;
};

// One factory line laid out as the game's scene does: the manager on the line's object, and under its
// container the parked source items and the slots. Each slot holds a placeholder, a hidden button
// group with a remove button, and an open button with its price; closed slots after the first closed
// one are hidden.
struct FactoryLine {
    engine::SceneObject* root = nullptr;
    game::FactoryItemManager* manager = nullptr;
    std::vector<game::FactoryItem*> slots;

    engine::SceneObject& Slot(int index) const {
        return slots[static_cast<std::size_t>(index)]->GetSceneObject();
    }
    // The shown item of a slot, or null when it shows only its placeholder.
    game::SmartMine* ItemIn(int index) const { return Slot(index).GetComponentInChildren<game::SmartMine>(); }
    engine::SceneObject& Placeholder(int index) const { return *Slot(index).FindChild("Empty"); }
    engine::SceneObject& Buttons(int index) const { return *Slot(index).FindChild("Buttons"); }
    engine::SceneObject& OpenButton(int index) const { return *Slot(index).FindChild("Open"); }
    engine::TextLabel& Price(int index) const {
        return *OpenButton(index).FindChild("Price")->GetComponent<engine::TextLabel>();
    }
    void Place(int index, game::EntityType type) const {
        manager->SetCurrentFactoryIndex(index);
        manager->ReplaceScrollItemByOther(type);
    }
    void Remove(int index) const { manager->DisableItemInFactory(index); }
};

inline FactoryLine BuildFactoryLine(engine::Engine& engine, const FactoryLineSetup& setup) {
    engine::Scene& scene = engine.GetScene();
    FactoryLine line;
    line.root = &scene.CreateObject(setup.name);
    engine::SceneObject& container = scene.CreateObject("Container", line.root);
    for (game::EntityType product : setup.products) {
        MakeFactoryItem(scene, &container, product, false);
    }
    for (int i = 0; i < setup.slotCount; ++i) {
        engine::SceneObject& slot = scene.CreateObject("Slot" + std::to_string(i), &container);
        scene.CreateObject("Empty", &slot).AddComponent<game::Id>().entityType = game::EntityType::None;
        engine::SceneObject& buttons = scene.CreateObject("Buttons", &slot);
        scene.CreateObject("Remove", &buttons).AddComponent<engine::Button>();
        buttons.SetActive(false);
        engine::SceneObject& open = scene.CreateObject("Open", &slot);
        open.AddComponent<engine::Button>();
        scene.CreateObject("Price", &open).AddComponent<engine::TextLabel>();
        auto& factory = slot.AddComponent<game::FactoryItem>();
        factory.openBtn = &open;
        factory.openPriceTxt = open.FindChild("Price");
        factory.openPrice = setup.openPrice;
        factory.isOpen = i < setup.openAtStart;
        open.SetActive(!factory.isOpen);
        slot.SetActive(i <= setup.openAtStart);
        if (!line.slots.empty()) {
            line.slots.back()->nextFactory = &slot;
        }
        line.slots.push_back(&factory);
    }
    line.manager = &line.root->AddComponent<game::FactoryItemManager>();
    line.manager->container = &container;
    for (game::FactoryItem* slot : line.slots) {
        line.manager->factoryList.push_back(&slot->GetSceneObject());
    }
    return line;
}

}  // namespace testing_support
