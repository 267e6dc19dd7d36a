#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/grid_layout.h"
#include "screens/node_kit.h"

// The pieces that several of the game's panels are made of.
namespace game::panel_parts {

// An image that only decorates: presses go through it to what it belongs to.
engine::Image& Decor(engine::SceneObject& object);
engine::Image& DecorNode(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                         const node_kit::Place& place, engine::PictureRef picture,
                         engine::Color color = engine::Color::White(), bool sliced = false);

// A panel that lists its rows one under another and keeps its height to the rows it shows.
engine::GridLayout& RowList(engine::SceneObject& panel, engine::Vec2 rowSize, float spacing,
                            bool fitHeight = true);

// Hours, minutes and seconds as "00:00:00", starting at left, in three labels.
std::array<engine::TextLabel*, 3> Clock(engine::Scene& scene, engine::SceneObject& parent, float left,
                                        float y, float fontSize, float fieldWidth);

// A bar filled from the left as a cycle runs; returns its fill.
engine::Image& ProgressBar(engine::Scene& scene, engine::SceneObject& parent, const node_kit::Place& place);

// The cross in the top right corner of a card or screen.
engine::Button& CloseButton(engine::Scene& scene, engine::SceneObject& card,
                            const std::string& name = "Close");

// A card over a dimmed screen that a tap outside it closes, as a player expects of a passing panel: the
// dim is a button of its own, and the card keeps the taps that land on it (those on nothing of it too).
struct DismissibleCard {
    engine::SceneObject* panel = nullptr;  // the dim with the card on it, shown and hidden as a whole
    engine::SceneObject* card = nullptr;
    engine::Button* outside = nullptr;
};
DismissibleCard MakeDismissibleCard(engine::Scene& scene, engine::SceneObject& parent,
                                    const std::string& name, const node_kit::Place& cardPlace);

// A cover over something still to be bought: a lock, a title, a hint and the price label.
struct LockedCover {
    engine::Button* button = nullptr;
    engine::SceneObject* price = nullptr;
};
LockedCover MakeLockedCover(engine::Scene& scene, engine::SceneObject& parent, const std::string& title,
                            const std::string& hint);

// Makes a button that cannot be pressed now say so: the face given (a canvas group over what the
// button shows) fades, and a tap plays the blocked sound and shows the reason on the message monitor.
void AnswerWhenUnavailable(engine::Button& button, engine::CanvasGroup* face,
                           std::function<std::string()> reason);
void AnswerWhenUnavailable(engine::Button& button, engine::CanvasGroup* face, const std::string& reason);

}  // namespace game::panel_parts
