/*
 * Builds the invention map: a zoomable view of a tree of nodes joined by lines, above a band with
 * the zoom buttons. A layout computed from the catalogue gives the nodes their places and the
 * lines their two ends. MakeNode tags a node with its entity type and ties its buy button to the
 * InventionService on it, and MakeLine joins the circles of two such nodes. The map's own
 * behaviours are added once the tree is whole, and the caller gets the map, the zoom buttons and
 * the buy buttons by type.
 */
#include "screens/invention_map_panel.h"

#include <memory>
#include <string>

#include "engine/widgets/canvas.h"
#include "engine/widgets/zoom_view.h"
#include "inventions/image_connector.h"
#include "inventions/invention_service.h"
#include "inventions/invention_ui_manager.h"
#include "inventions/line_element.h"
#include "inventions/map_controller.h"
#include "inventions/zoom_buttons.h"
#include "screens/art/control_art.h"
#include "screens/art/entity_art.h"
#include "screens/map_layout.h"
#include "screens/node_kit.h"
#include "screens/panel_parts.h"
#include "screens/theme.h"

namespace game {

namespace {

using node_kit::Place;

constexpr engine::Color kMapColor{0.07f, 0.09f, 0.13f, 1};
constexpr engine::Color kTierBand{0.11f, 0.13f, 0.18f, 1};
constexpr engine::Color kLine{0.90f, 0.62f, 0.30f, 1};
constexpr float kCircle = 156;
// The zoom buttons' own band below the map's view, where they cover no node.
constexpr float kZoomBand = 134;
// A node's circle, name and price lifted to sit whole in its cell: a view whose edge is on a tier
// cuts none of them.
constexpr float kNodeLift = 29;

// Every other tier a shade lighter, so the rows of the tree read at a glance.
void MakeTierBands(engine::Scene& scene, engine::SceneObject& map, const MapLayout& layout) {
    for (int tier = 0; tier < layout.tiers; tier += 2) {
        // Half a cell below the tier's top: a top at 300 with cells 200 high puts the band's
        // centre at 200.
        const float centre = layout.TierTop(tier) - layout.cell.y / 2;
        panel_parts::DecorNode(scene, map, "Tier" + std::to_string(tier),
                               {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, layout.cell.y}, {0, centre}}, nullptr,
                               kTierBand);
    }
}

// Kept for each node until the lines are made, since a line needs the parts of two nodes at once.
struct NodeParts {
    engine::SceneObject* node = nullptr;
    engine::Image* circle = nullptr;
    engine::Button* buy = nullptr;
};

NodeParts MakeNode(engine::Scene& scene, engine::SceneObject& map, const EntityTemplateData& entity,
                   const MapLayout::Node& place, const engine::MaterialRef& grey) {
    const auto& art = art::Controls();
    NodeParts parts;
    parts.node = &node_kit::Node(scene, &map, EntityTypeName(entity.entityType) + "Node",
                                 Place::At(place.position + engine::Vec2{0, kNodeLift},
                                           {MapLayout::kColumnWidth - 20, MapLayout::kTierHeight - 40}));
    parts.node->AddComponent<Id>().entityType = entity.entityType;
    parts.node->AddComponent<InventionService>();
    auto& look = parts.node->AddComponent<InventionUIManager>();

    node_kit::ButtonParts button = node_kit::BareButton(
        scene, *parts.node, "Buy", Place::At({0, 40}, {kCircle, kCircle}), engine::Color::White());
    button.background->picture = art.nodeGlow;
    button.button->SetInteractable(false);  // the map makes a node buyable once it is ready
    parts.circle = button.background;
    parts.buy = button.button;
    // The picture, name and price hang from the button's object, so their offsets count from the
    // circle's centre, which is 40 above the node's: the price at -160 sits at 40 - 160 = -120 in
    // the node.
    engine::SceneObject& body = button.button->GetSceneObject();
    look.buyButton = &body;
    look.targetImage = &panel_parts::DecorNode(scene, body, "Picture", Place::At({0, 0}, {104, 104}),
                                               art::EntityPicture(entity.entityType, entity.kind));
    // The circle is not drawn, and so takes no tap, while the node is out of reach; its picture still
    // does, so that the player hears why the node is not bought.
    look.targetImage->raycastTarget = true;
    look.grayscaleMaterial = grey;
    look.glowCircle = art.nodeGlow;
    look.defaultCircle = art.nodeDone;
    node_kit::Label(scene, body, "Name", Place::At({0, -112}, {MapLayout::kColumnWidth - 16, 60}),
                    entity.labelName, {theme::kTinySize, theme::kText});
    look.price =
        &node_kit::Label(scene, body, "Price", Place::At({0, -160}, {MapLayout::kColumnWidth - 16, 34}), "",
                         {theme::kSmallSize, theme::kAccent, engine::TextLabel::Align::Center, true})
             .GetSceneObject();
    // The refusal below captures this by reference, so the service must live as long as the
    // button; it sits on the button's parent node.
    auto& service = *parts.node->GetComponent<InventionService>();
    node_kit::OnClick(*parts.buy, service, [](InventionService& node) { node.BuyInvention(); });
    // A node not ready yet, or bought, is not pressable; a tap on it says what it still needs.
    panel_parts::AnswerWhenUnavailable(*parts.buy, nullptr, [&service] { return service.WhyNotForSale(); });
    return parts;
}

// The two behaviours take different ends: LineElement gets the nodes, and ImageConnector the
// circles inside them. Both keep the same order, parent first and child second.
void MakeLine(engine::Scene& scene, engine::SceneObject& map, const NodeParts& from, const NodeParts& to) {
    engine::SceneObject& line = node_kit::ImageNode(scene, map, "Line", Place::At({0, 0}, {10, 10}), nullptr,
                                                    kLine.WithAlpha(theme::kLineUnlit.a));
    panel_parts::Decor(line);
    auto& element = line.AddComponent<LineElement>();
    element.first = from.node;
    element.second = to.node;
    auto& connector = line.AddComponent<ImageConnector>();
    connector.imageA = from.circle;
    connector.imageB = to.circle;
    connector.connectionLine = line.GetComponent<engine::Image>();
    connector.lineThickness = 6;
}

// A zoom button whose face fades while its step would do nothing, and a tap then says why.
engine::Button& MakeZoomButton(engine::Scene& scene, engine::SceneObject& band, const std::string& name,
                               float fromRight, const engine::PictureRef& icon, const std::string& refusal) {
    engine::Button& button =
        *node_kit::MakeButton(scene, band, name, Place::Right(fromRight, {110, 110}), theme::kSteel, "", icon)
             .button;
    // The new group is what fades while the button is unavailable. A node's buy button passes null
    // in its place and so has no group to fade.
    panel_parts::AnswerWhenUnavailable(button, &button.GetSceneObject().AddComponent<engine::CanvasGroup>(),
                                       refusal);
    return button;
}

}  // namespace

InventionMapPanel BuildInventionMapPanel(engine::Scene& scene, engine::SceneObject& panel,
                                         const Catalogue& catalogue) {
    const auto& art = art::Controls();
    InventionMapPanel result;
    // The zoom band is taken off the height, because the map is seen only in what the band leaves
    // of the panel.
    const MapLayout layout =
        LayOutInventionMap(catalogue, {theme::kScreenWidth, theme::kTallestScrollHeight - kZoomBand});
    engine::SceneObject& band = panel_parts::DecorNode(scene, panel, "ZoomBand",
                                                       Place::BottomBand(0, kZoomBand), nullptr, theme::kBar)
                                    .GetSceneObject();
    // Stretched over the panel, made 134 shorter and moved up by half of that, 67: the bottom edge
    // rises by 134 to clear the zoom band, and the top edge stays level with the panel's.
    engine::SceneObject& view = node_kit::Node(
        scene, &panel, "MapView", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -kZoomBand}, {0, kZoomBand / 2}});
    // The mask and the zoom sit on the view and the tree on its child, so the tree can be larger
    // than the view and move behind its edges.
    view.AddComponent<engine::RectMask>();
    auto& zoom = view.AddComponent<engine::ZoomView>();

    engine::SceneObject& map = node_kit::Node(scene, &view, "Map", Place::At({0, 0}, layout.size));
    engine::Image& background = node_kit::Picture(map, nullptr, kMapColor);
    zoom.content = map.GetRectTransform();
    MakeTierBands(scene, map, layout);

    // Lines first, so that the nodes are drawn over their ends.
    engine::SceneObject& lines = node_kit::Node(scene, &map, "Lines", Place::Fill());
    // One material shared by all the nodes, and not one made for each.
    auto grey = std::make_shared<engine::Material>("Grayscale");
    std::map<EntityType, NodeParts> nodes;
    for (const EntityTemplateData& entity : catalogue.entities) {
        // An entity the layout has no place for gets no node and no entry in the result, so a
        // caller looking one up must allow for its absence.
        if (const MapLayout::Node* place = layout.Find(entity.entityType)) {
            nodes[entity.entityType] = MakeNode(scene, map, entity, *place, grey);
            result.nodes[entity.entityType] = nodes[entity.entityType].buy;
        }
    }
    // Made after the nodes, yet still drawn under them, since their parent was added to the map
    // earlier. Both ends of a link must have a node by now: at() throws for a type that has none.
    for (const auto& [parent, child] : layout.links) {
        MakeLine(scene, lines, nodes.at(parent), nodes.at(child));
    }

    result.map = &map.AddComponent<InventionMap>();
    result.map->listContainer = &map;
    // Takes the cell size and grid corner from the same layout that placed the nodes; values from
    // another layout would not match where the nodes stand.
    auto& controller = map.AddComponent<MapController>();
    controller.canvasRect = view.GetRectTransform();
    controller.imageRect = map.GetRectTransform();
    controller.image = &background;
    controller.zoom = &view;
    controller.cellSize = layout.cell;
    controller.gridCorner = layout.GridCorner();

    // The distances count from the right edge: 24, then 24 + 110 + 24 = 158, which leaves a gap of
    // 24 between the two buttons, each 110 wide.
    result.zoomIn = &MakeZoomButton(scene, band, "ZoomIn", 24, art.plus, "the map is at its full size");
    result.zoomOut =
        &MakeZoomButton(scene, band, "ZoomOut", 158, art.minus, "the map cannot get any smaller");
    // Given the same two buttons whose clicks drive the controller below, so the three must stay
    // together if a button is replaced.
    auto& zoomButtons = panel.AddComponent<ZoomButtons>();
    zoomButtons.controller = &controller;
    zoomButtons.zoomIn = result.zoomIn;
    zoomButtons.zoomOut = result.zoomOut;
    node_kit::OnClick(*result.zoomIn, controller, [](MapController& controller) { controller.UpScale(); });
    node_kit::OnClick(*result.zoomOut, controller, [](MapController& controller) { controller.DownScale(); });
    return result;
}

}  // namespace game
