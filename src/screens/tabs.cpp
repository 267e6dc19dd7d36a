/*
 * Builds the bottom bar with one button per TabIndex, and fills the marker manager's glow, caption
 * and triangle lists in the same pass. Those lists, the table of looks and the returned buttons
 * are all matched by index, so the order of the enum governs them all. Tabs that wait for their
 * list start with a faded caption and a reply that says what to do first.
 */
#include "screens/tabs.h"

#include <string>

#include "screens/art/control_art.h"
#include "screens/node_kit.h"
#include "screens/panel_parts.h"
#include "screens/theme.h"

namespace game {

namespace {

using node_kit::Place;

struct TabLook {
    const char* caption;
    engine::PictureRef icon;
    const char* refusal;  // why it waits for its list, shown by its caption too; none: usable from start
};

}  // namespace

Tabs BuildTabs(engine::Scene& scene, engine::SceneObject& canvas) {
    const auto& art = art::Controls();
    // The entries must follow the order of TabIndex. One left out would leave a null caption at
    // the end, which std::string below can't take.
    const std::array<TabLook, kTabCount> looks = {
        {{"Ores", art.pickaxe, nullptr},
         {"Market", art.scales, nullptr},
         {"Alloys", art.ingot, "buy an alloy on the map to light the furnaces"},
         {"Components", art.nut, "buy a component on the map to open the workshops"},
         {"Products", art.crate, "buy a product on the map to start the assembly lines"},
         {"Map", art.map, "open more ores: nothing on the map can be bought yet"}}};
    Tabs tabs;
    engine::SceneObject& bar = node_kit::ImageNode(
        scene, canvas, "Tabs", Place::BottomBand(0, theme::kTabsHeight), nullptr, theme::kBar);
    auto& markers = bar.AddComponent<TriangeBtnManager>();
    // 1080 / 6 = 180 units a tab. Each button is 170 wide and starts 5 in, so the first covers 5
    // to 175 and the last 905 to 1075, with gaps of 10 between neighbours.
    const float width = theme::kScreenWidth / static_cast<float>(kTabCount);
    for (int i = 0; i < kTabCount; ++i) {
        const TabLook& look = looks[static_cast<std::size_t>(i)];
        // Node names come from the caption, such as "OresTab" and "OresTabGlow", so rewording a
        // caption renames its nodes as well.
        const std::string name = std::string(look.caption) + "Tab";
        const Place place{{0, 0.5f},
                          {0, 0.5f},
                          {0, 0.5f},
                          {width - 10, theme::kTabsHeight - 20},
                          {static_cast<float>(i) * width + 5, 0}};
        node_kit::ButtonParts parts = node_kit::BareButton(scene, bar, name, place, theme::kPanel);
        engine::SceneObject& tab = parts.button->GetSceneObject();
        markers.glowBackgrounds.push_back(&panel_parts::DecorNode(
            scene, tab, name + "Glow", Place::At({0, 20}, {170, 170}), art.glow, theme::kAccent));
        panel_parts::DecorNode(scene, tab, name + "Icon", Place::At({0, 22}, {84, 84}), look.icon,
                               theme::kText);
        const float alpha = look.refusal == nullptr ? 1.0f : theme::kLockedCaptionAlpha;
        markers.triangleText.push_back(&node_kit::Label(scene, tab, name + "Caption",
                                                        Place::At({0, -52}, {170, 44}), look.caption,
                                                        {theme::kSmallSize, theme::kText.WithAlpha(alpha)}));
        markers.triangles.push_back(&panel_parts::DecorNode(
            scene, tab, name + "Triangle", Place::At({0, -54}, {56, 34}), art.triangle, theme::kAccent));
        // A tab without a refusal gets no such answer and keeps its caption at full strength.
        if (look.refusal != nullptr) {
            panel_parts::AnswerWhenUnavailable(*parts.button, nullptr, look.refusal);
        }
        tabs.buttons[static_cast<std::size_t>(i)] = parts.button;
    }
    // Called after the loop, when the lists hold an entry for every tab; the game opens with the
    // ores marked.
    markers.ShowTriangle(kOresTab);
    tabs.markers = &markers;
    return tabs;
}

}  // namespace game
