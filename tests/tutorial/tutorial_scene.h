/*
 * Builds the world in which the tutorial tests run: a store, a panel of buttons, a hidden fader
 * with a text label and a Training wired to them. The constructor makes all of it but leaves the
 * tutorial inactive, so a test can change entities, money or flags first and then call Start. The
 * remaining methods let tests find a button's image, see whether it is lifted and reach the
 * store's entities.
 */
#pragma once

#include <string>
#include <vector>

#include "core/storage.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"
#include "support/store_fixture.h"
#include "tutorial/training.h"

namespace testing_support {

// A store with the entities the script watches (only Copper open), an interface with a panel of
// watched buttons side by side, a fader drawn above it and the tutorial over them. Buttons with an
// even position carry their own image; odd ones only an image on a child, which fills the button.
struct TutorialScene {
    static constexpr int kButtons = 20;

    explicit TutorialScene(engine::Engine& engine) : engine(engine) {
        StoreBuilder builder(engine);
        builder.Template<game::Ore>(game::EntityType::Copper, true);
        for (game::EntityType ore : {game::EntityType::Iron, game::EntityType::Carbon}) {
            builder.Template<game::Ore>(ore);
        }
        builder.Template<game::Alloy>(game::EntityType::Steel);
        for (game::EntityType technology :
             {game::EntityType::FirstLawThermodynamics, game::EntityType::Cutter}) {
            builder.Template<game::Invention>(technology);
        }
        builder.Template<game::SmartProduct>(game::EntityType::StanokII);
        storage = &builder.Build();

        engine::Scene& scene = engine.GetScene();
        canvas = &scene.CreateObject("canvas");
        Stretch(canvas->AddComponent<engine::RectTransform>());
        panel = &scene.CreateObject("panel", canvas);
        auto& panelRect = panel->AddComponent<engine::RectTransform>();
        panelRect.sizeDelta = {600, 800};
        // The panel is off the centre of the canvas, so a button's local position differs from the
        // one it needs under the fader. A lift that only copied local values would shift it.
        panelRect.SetAnchoredPosition({100, 200});
        for (int k = 0; k < kButtons; ++k) {
            engine::SceneObject& object = scene.CreateObject("button " + std::to_string(k), panel);
            auto& rect = object.AddComponent<engine::RectTransform>();
            rect.sizeDelta = {80, 40};
            // Four columns 140 apart and five rows 150 apart, using whole-number division. Button
            // 6 is in column 2, row 1: x = 2 * 140 - 210 = 70, y = 150 - 300 = -150. The buttons
            // are 80 by 40, so none overlap and all fit in the panel.
            rect.SetAnchoredPosition(
                {static_cast<float>(k % 4 * 140 - 210), static_cast<float>(k / 4 * 150 - 300)});
            if (k % 2 == 0) {
                // The alpha is below 1, as it is for the icons, so a graphic restored to opaque
                // can be told from one never touched.
                object.AddComponent<engine::Image>().color = {0.5f, 0.6f, 0.7f, 0.9f};
            } else {
                engine::SceneObject& icon = scene.CreateObject("icon", &object);
                Stretch(icon.AddComponent<engine::RectTransform>());
                icon.AddComponent<engine::Image>().color = {0.1f, 0.2f, 0.3f, 0.8f};
            }
            buttons.push_back(&object.AddComponent<engine::Button>());
        }

        fader = &scene.CreateObject("fader");
        Stretch(fader->AddComponent<engine::RectTransform>());
        fader->AddComponent<engine::Canvas>().sortingOrder = 10;
        fader->AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
        tip = &scene.CreateObject("tip", fader).AddComponent<engine::TextLabel>();
        fader->SetActive(false);

        engine::SceneObject& holder = scene.CreateObject("training");
        // The holder is inactive before Training is added, so the fader, text and buttons are in
        // place by the time Start activates it.
        holder.SetActive(false);
        training = &holder.AddComponent<game::Training>();
        training->imageFader = fader;
        training->faderText = tip;
        // The order matters: position k here is the button that the tests and the script call k.
        training->btns = buttons;
    }

    // Shows the tutorial; its first frame has not run yet.
    game::Training& Start() {
        training->GetSceneObject().SetActive(true);
        return *training;
    }

    // Needs an image on the button itself or on its first child; there is no check for a button
    // with neither.
    engine::Image& ImageOf(int k) const {
        engine::SceneObject& object = buttons[k]->GetSceneObject();
        auto* own = object.GetComponent<engine::Image>();
        return own != nullptr ? *own : *object.GetChild(0).GetComponent<engine::Image>();
    }
    bool IsLifted(int k) const { return buttons[k]->GetSceneObject().GetParent() == fader; }
    // Looks only at the parent. Whether the buttons kept their order has to be checked through the
    // sibling index.
    bool AllAtHome() const {
        for (engine::Button* button : buttons) {
            if (button->GetSceneObject().GetParent() != panel) {
                return false;
            }
        }
        return true;
    }
    // Counts listeners on the button whoever added them, so a test that adds its own to button 3
    // expects 2 there.
    std::size_t TutorialListeners(int k) const { return buttons[k]->onClick.ListenerCount(); }

    static void Stretch(engine::RectTransform& rect) {
        // Anchors at the parent's opposite corners with no extra size make the rectangle the same
        // as the parent's.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
    }

    // The type must be one of those the constructor put in the store, since the result is
    // dereferenced unchecked.
    game::BaseEntity& Live(game::EntityType type) const { return *storage->GetEntity(type); }

    // Only borrowed: the engine must outlive this struct. The pointers below do not own their
    // objects either.
    engine::Engine& engine;
    game::Storage* storage = nullptr;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* panel = nullptr;
    engine::SceneObject* fader = nullptr;
    engine::TextLabel* tip = nullptr;
    std::vector<engine::Button*> buttons;
    game::Training* training = nullptr;
};

}  // namespace testing_support
