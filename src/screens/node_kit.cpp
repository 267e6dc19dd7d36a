/*
 * Small builders for screen nodes, stacked on one another. Node creates the scene object and
 * copies a Place into its RectTransform, and the other builders get their objects through it,
 * directly or by way of another builder, except Picture, which adds an image to an object that
 * exists already. The references and pointers they return are to objects and components held by
 * the scene, so callers use them to wire things up and not to own them.
 */
#include "screens/node_kit.h"

#include <algorithm>

#include "screens/art/control_art.h"
#include "screens/art/painter.h"

namespace game::node_kit {

// Where the two anchors differ, size is added to the stretch between them and is not the full
// size. That is why a Place may hold a negative size, as an inset.
engine::SceneObject& Node(engine::Scene& scene, engine::SceneObject* parent, const std::string& name,
                          const Place& place) {
    engine::SceneObject& object = scene.CreateObject(name, parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.sizeDelta = place.size;
    rect.SetAnchoredPosition(place.position);
    return object;
}

// Callers add their components after this returns, so those components join an object that is
// already inactive.
engine::SceneObject& HiddenNode(engine::Scene& scene, engine::SceneObject* parent, const std::string& name,
                                const Place& place) {
    engine::SceneObject& object = Node(scene, parent, name, place);
    object.SetActive(false);
    return object;
}

// Sliced suits a framed picture that must stretch to many sizes without distorting its border;
// otherwise the picture is scaled as a whole.
engine::Image& Picture(engine::SceneObject& object, engine::PictureRef picture, engine::Color color,
                       bool sliced) {
    auto& image = object.AddComponent<engine::Image>();
    image.picture = std::move(picture);
    image.color = color;
    image.type = sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
    return image;
}

engine::SceneObject& ImageNode(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                               const Place& place, engine::PictureRef picture, engine::Color color,
                               bool sliced) {
    engine::SceneObject& object = Node(scene, &parent, name, place);
    Picture(object, std::move(picture), color, sliced);
    return object;
}

engine::TextLabel& Label(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                         const Place& place, const std::string& text, const LabelStyle& style) {
    engine::SceneObject& object = Node(scene, &parent, name, place);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.text = text;
    label.fontSize = style.size;
    label.color = style.color;
    label.alignment = style.align;
    label.bold = style.bold;
    return label;
}

// The colour is worked into the panel art and the image's own tint is left white, free for the
// button to act on through targetGraphic. Icon and caption are not set here.
ButtonParts BareButton(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                       const Place& place, engine::Color color) {
    ButtonParts parts;
    engine::SceneObject& object = Node(scene, &parent, name, place);
    parts.background =
        &Picture(object, art::Recolored(art::Controls().panel, color), engine::Color::White(), true);
    parts.button = &object.AddComponent<engine::Button>();
    parts.button->targetGraphic = parts.background;
    return parts;
}

ButtonParts MakeButton(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                       const Place& place, engine::Color color, const std::string& caption,
                       engine::PictureRef icon, const LabelStyle& style) {
    ButtonParts parts = BareButton(scene, parent, name, place, color);
    engine::SceneObject& object = parts.button->GetSceneObject();
    // Read back from the transform, not taken from place.size, because for a stretched button
    // place.size is only the difference from its parent.
    const engine::Vec2 size = object.GetRectTransform()->GetSize();
    if (icon != nullptr) {
        // The shorter side decides, so the square icon fits in both directions: a 200 by 110
        // button gets an icon of 77.
        const float side = std::min(size.x, size.y) * 0.7f;
        const bool iconOnly = caption.empty();
        // Without a caption the icon sits at the button's middle; with one it moves to the left
        // edge, 16 in.
        Place iconPlace = iconOnly ? Place::At({0, 0}, {side, side}) : Place::Left(16, {side, side});
        engine::SceneObject& iconObject = ImageNode(scene, object, name + "Icon", iconPlace, std::move(icon));
        parts.icon = iconObject.GetComponent<engine::Image>();
        // The icon lies over the background, so it must not catch the pointer in place of the
        // button.
        parts.icon->raycastTarget = false;
    }
    if (!caption.empty() || icon == nullptr) {
        Place captionPlace = Place::Fill(8);
        if (icon != nullptr) {
            captionPlace.size.x -= size.y * 0.7f;
            captionPlace.position.x = size.y * 0.35f;
        }
        parts.caption = &Label(scene, object, name + "Text", captionPlace, caption, style);
    }
    return parts;
}

}  // namespace game::node_kit
