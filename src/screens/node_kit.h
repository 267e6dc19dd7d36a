#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"

namespace game::node_kit {

// Where a rectangle sits in its parent: anchors (fractions of the parent), pivot, size and offset.
struct Place {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 size{100, 100};  // added to the anchored span (the size delta)
    engine::Vec2 position{0, 0};  // the pivot's offset from the anchors

    static Place Fill(float inset = 0) {
        return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-2 * inset, -2 * inset}, {0, 0}};
    }
    static Place At(engine::Vec2 position, engine::Vec2 size) {
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position};
    }
    // A band across the parent's whole width, its top edge `fromTop` below the parent's top.
    static Place TopBand(float fromTop, float height) {
        return {{0, 1}, {1, 1}, {0.5f, 1}, {0, height}, {0, -fromTop}};
    }
    static Place BottomBand(float fromBottom, float height) {
        return {{0, 0}, {1, 0}, {0.5f, 0}, {0, height}, {0, fromBottom}};
    }
    // A cell of a row: left edge at `x` from the parent's left, vertically centred.
    static Place Left(float x, engine::Vec2 size, float y = 0) {
        return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, size, {x, y}};
    }
    static Place Right(float x, engine::Vec2 size, float y = 0) {
        return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, size, {-x, y}};
    }
};

engine::SceneObject& Node(engine::Scene& scene, engine::SceneObject* parent, const std::string& name,
                          const Place& place);

engine::Image& Picture(engine::SceneObject& object, engine::PictureRef picture,
                       engine::Color color = engine::Color::White(), bool sliced = false);
engine::SceneObject& ImageNode(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                               const Place& place, engine::PictureRef picture,
                               engine::Color color = engine::Color::White(), bool sliced = false);

struct LabelStyle {
    float size = 40;
    engine::Color color = engine::Color::White();
    engine::TextLabel::Align align = engine::TextLabel::Align::Center;
    bool bold = false;
};
engine::TextLabel& Label(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                         const Place& place, const std::string& text, const LabelStyle& style = {});

// A pressable rounded button with an optional caption and icon; its tint follows its state.
struct ButtonParts {
    engine::Button* button = nullptr;
    engine::Image* background = nullptr;
    engine::TextLabel* caption = nullptr;
    engine::Image* icon = nullptr;
};
// A bare button: its rounded background in the colour, tinted by its state, and nothing on it yet. The
// colour is drawn into the background's picture, so a blinking highlight cannot lose it.
ButtonParts BareButton(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                       const Place& place, engine::Color color);
ButtonParts MakeButton(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                       const Place& place, engine::Color color, const std::string& caption = "",
                       engine::PictureRef icon = nullptr, const LabelStyle& style = {});

// Wires a press of the button to an action on a target, as the scene's own listener: a clone of the
// button calls the clone's target, and the tutorial's run-time listeners stay apart.
template <class T, class Action>
void OnClick(engine::Button& button, T& target, Action action) {
    button.onClick.AddSceneListener<T>(&target, std::function<void(T&)>(std::move(action)));
}

// An object made hidden, so that the behaviours added to it are created only once it is shown.
engine::SceneObject& HiddenNode(engine::Scene& scene, engine::SceneObject* parent, const std::string& name,
                                const Place& place);

}  // namespace game::node_kit
