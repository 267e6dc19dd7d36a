/*
 * Assembles the game's screen and connects its parts. BuildSceneBehindSplash creates the services
 * and the main canvas, fills the scroll area's panels, then lets the Configure and Wire helpers
 * pass pointers between the finished parts before the canvas is shown. The boosters and sound
 * settings follow, then the away panel, the tutorial and last the storage. The order matters,
 * because several steps take objects that earlier ones have made.
 */
#include "screens/game_scene.h"

#include "engine/widgets/canvas.h"
#include "screens/art/control_art.h"
#include "screens/monitor.h"
#include "screens/navigation.h"
#include "screens/node_kit.h"
#include "screens/screen_fit.h"
#include "screens/scroll_area.h"
#include "screens/splash.h"

namespace game {

namespace {

// Keeps null as null, so that a missing button becomes a missing object and is not dereferenced.
engine::SceneObject* ObjectOf(engine::Button* button) {
    return button != nullptr ? &button->GetSceneObject() : nullptr;
}

template <class Map>
engine::Button* Find(const Map& buttons, EntityType type) {
    auto it = buttons.find(type);
    return it != buttons.end() ? it->second : nullptr;
}

// The last parameter picks which button of the row to return, such as &OreList::Row::upgrade. An
// ore without a row gives null, as in Find.
engine::Button* OreButton(const OreList& ores, EntityType type, engine::Button* OreList::Row::*button) {
    auto it = ores.rows.find(type);
    return it != ores.rows.end() ? it->second.*button : nullptr;
}

// A line whose settings hold no slots gives null here, where front() would be undefined.
engine::Button* FirstSlotChooser(const FactorySection& section) {
    return section.slots.empty() ? nullptr : section.slots.front().choose;
}

// Needs the tabs and the market built, as their pointers are dereferenced. The factory tabs come
// from FactoryLineLooks, so a line's tab and panel are paired in that one table.
void WireTabs(const GameScene& game, const Navigation& navigation) {
    const auto& tabs = game.tabs.buttons;
    navigation.ToSection(*tabs[kOresTab], kOresPanel, kOresTab);
    navigation.ToMarket(*tabs[kMarketTab], *game.market.manager, kMarketTab);
    for (const FactoryLineLook& look : FactoryLineLooks()) {
        navigation.ToSection(*tabs[static_cast<std::size_t>(look.tab)], look.sectionPanel, look.tab);
    }
    navigation.ToSection(*tabs[kMapTab], kMapPanel, kMapTab);
    for (engine::Button* kind : game.market.kinds) {
        navigation.RefitMarket(*kind);
    }
}

void WireTopBar(const GameScene& game) {
    node_kit::OnClick(*game.topBar.timeBooster, *game.boosters.ui,
                      [](BoosterUI& ui) { ui.ShowSpeedPanel(); });
    node_kit::OnClick(*game.topBar.moneyBooster, *game.boosters.ui,
                      [](BoosterUI& ui) { ui.ShowMoneyPanel(); });
    node_kit::OnClick(*game.topBar.settings, *game.soundSettings.ui,
                      [](SoundUI& ui) { ui.ShowSoundPanel(); });
}

// Copies pointers as they stand at the call, so the scroll area, top bar, sell strip and market
// must be built before it.
void ConfigurePanels(PanelManager& panels, const ScrollArea& scroll, const GameScene& game) {
    panels.scrollRect = scroll.view;
    panels.scrollArea = scroll.area;
    panels.slider = game.sellStrip.strip;
    panels.areaHeader = game.topBar.header;
    panels.marketPanel = game.market.kindsPanel;
    panels.contents = scroll.canvases;
}

engine::RectTransform& RectOf(engine::Component& part) {
    return *part.GetSceneObject().GetRectTransform();
}

// For a part whose parent is what should be pinned, so that the parent moves with all it holds.
// The part must have a parent with a rect.
engine::RectTransform& ParentRectOf(engine::Component& part) {
    return *part.GetSceneObject().GetParent()->GetRectTransform();
}

void ConfigureScreenFit(ScreenFit& fit, const ScrollArea& scroll, const GameScene& game) {
    fit.scrollArea = scroll.area->GetRectTransform();
    fit.monitor = &RectOf(*game.monitor);
    fit.panels = game.panels;
    fit.Pin(ParentRectOf(*game.topBar.money), ScreenFit::Edge::Top);
    fit.Pin(ParentRectOf(*game.topBar.header), ScreenFit::Edge::Top);
    fit.Pin(RectOf(*game.tabs.markers), ScreenFit::Edge::Bottom);
    fit.Pin(*game.sellStrip.strip->GetRectTransform(), ScreenFit::Edge::AboveMonitor);
    fit.Pin(*game.market.kindsPanel->GetRectTransform(), ScreenFit::Edge::AboveMonitor);
    // Comes after the pins, or this first fit would leave them out.
    fit.Fit();
}

// Simple products go with the parts tab and list, smart ones with the products tab and list. The
// list indices 0, 1 and 2 follow the order of FactoryLineLooks.
void ConfigureMainUi(MainUIManager& ui, const GameScene& game) {
    ui.alloyMarketBtn = ObjectOf(game.market.kinds[kAlloyKind]);
    ui.simplePrMarketBtn = ObjectOf(game.market.kinds[kSimpleKind]);
    ui.smartPrMarketBtn = ObjectOf(game.market.kinds[kSmartKind]);
    ui.alloyBtn = ObjectOf(game.tabs.buttons[kAlloysTab]);
    ui.simplePrBtn = ObjectOf(game.tabs.buttons[kPartsTab]);
    ui.smartPrBtn = ObjectOf(game.tabs.buttons[kProductsTab]);
    ui.inventionBtn = ObjectOf(game.tabs.buttons[kMapTab]);
    ui.alloyCustomContainer = &game.lists[0].list->GetSceneObject();
    ui.simpleCustomContainer = &game.lists[1].list->GetSceneObject();
    ui.smartCustomContainer = &game.lists[2].list->GetSceneObject();
    ui.inventionContainer = &game.map.map->GetSceneObject();
    ui.money = game.topBar.money;
}

// The buttons of the tutorial's script. A stage starts with the purchase that makes its next tip's
// button usable: the Steam Engine fills the Components list that its stage leads to, and the Machine,
// the first product, fills the Products list that the Machine's stage leads to.
WatchedButtons Watched(const GameScene& game) {
    using enum WatchedButton;
    const auto& tabs = game.tabs.buttons;
    WatchedButtons watched{};
    // Places a button by the position of its name, so the order of the calls below is free.
    // Entries start null and stay null where a lookup finds nothing.
    const auto watch = [&watched](WatchedButton name, engine::Button* button) {
        watched[Position(name)] = button;
    };
    watch(FirstOreUpgrade, OreButton(game.ores, game.ores.head, &OreList::Row::upgrade));
    watch(MarketTab, tabs[kMarketTab]);
    watch(FirstOreMarketRow, Find(game.market.rows, game.ores.head));
    watch(SellStrip, game.sellStrip.group);
    watch(SellButton, game.sellStrip.sell);
    watch(OresTab, tabs[kOresTab]);
    watch(OpenIron, OreButton(game.ores, EntityOf(OpenIron), &OreList::Row::open));
    watch(MapTab, tabs[kMapTab]);
    watch(SteelNode, Find(game.map.nodes, EntityOf(SteelNode)));
    watch(AlloysTab, tabs[kAlloysTab]);
    watch(AlloySlot, FirstSlotChooser(game.sections[0]));
    watch(SteelRow, Find(game.lists[0].rows, EntityOf(SteelRow)));
    watch(MachineNode, Find(game.map.nodes, EntityOf(MachineNode)));
    watch(ProductsTab, tabs[kProductsTab]);
    watch(ProductSlot, FirstSlotChooser(game.sections[2]));
    watch(MachineRow, Find(game.lists[2].rows, EntityOf(MachineRow)));
    watch(PartsTab, tabs[kPartsTab]);
    watch(SteamEngineNode, Find(game.map.nodes, EntityOf(SteamEngineNode)));
    watch(PartSlot, FirstSlotChooser(game.sections[1]));
    watch(SteamEngineRow, Find(game.lists[1].rows, EntityOf(SteamEngineRow)));
    return watched;
}

}  // namespace

GameScene BuildGameScene(engine::Engine& engine, const GameContent& content) {
    BuildSplash(engine.GetScene());
    return BuildSceneBehindSplash(engine, content);
}

GameScene BuildSceneBehindSplash(engine::Engine& engine, const GameContent& content) {
    using node_kit::Place;
    engine::Scene& scene = engine.GetScene();
    GameScene game;
    // Comes first: the navigation, the top bar and the boosters are each given one of these
    // services.
    game.services = BuildServices(engine);

    engine::SceneObject& canvas = node_kit::HiddenNode(scene, nullptr, "GameCanvas", Place::Fill());
    canvas.AddComponent<engine::Canvas>();
    node_kit::Picture(canvas, art::Controls().background);
    game.panels = &canvas.AddComponent<PanelManager>();
    game.mainUi = &canvas.AddComponent<MainUIManager>();

    const ScrollArea scroll = BuildScrollArea(scene, canvas);
    game.topBar = BuildTopBar(scene, canvas);
    game.sellStrip = BuildSellStrip(scene, canvas);
    game.monitor = &BuildMonitor(scene, canvas);
    game.tabs = BuildTabs(scene, canvas);
    // Needs the tab markers and the sounds, and is needed in turn by the factory sections and
    // lists. The panel manager it refers to is still unconfigured; ConfigurePanels fills it in
    // before the canvas is shown.
    const Navigation navigation(*game.panels, *game.tabs.markers, *game.services.sounds);

    game.market = BuildMarketListing(scene, *scroll.panels[kMarketPanel], canvas, content.catalogue,
                                     *game.sellStrip.slider);
    game.ores = BuildOreList(scene, *scroll.panels[kOresPanel], content);
    // A list is handed the manager of the section built just before it, so a section and its list
    // share one index.
    for (std::size_t line = 0; line < FactoryLineLooks().size(); ++line) {
        const FactoryLineLook& look = FactoryLineLooks()[line];
        game.sections[line] = BuildFactorySection(
            scene, *scroll.panels[static_cast<std::size_t>(look.sectionPanel)], look, content, navigation);
        game.lists[line] =
            BuildItemSelectionList(scene, *scroll.panels[static_cast<std::size_t>(look.listPanel)], look,
                                   content.catalogue, *game.sections[line].manager, navigation);
    }
    game.map = BuildInventionMapPanel(scene, *scroll.panels[kMapPanel], content.catalogue);

    ConfigurePanels(*game.panels, scroll, game);
    ConfigureScreenFit(canvas.AddComponent<ScreenFit>(), scroll, game);
    ConfigureMainUi(*game.mainUi, game);
    WireTabs(game, navigation);
    game.topBar.boosters->adService = game.services.ads;
    // Waits until the panel manager, screen fit and main UI have their references, so that nothing
    // on the canvas goes active without them.
    canvas.SetActive(true);

    game.boosters = BuildBoosterPanels(scene, *game.services.ads, game.services.videos);
    game.soundSettings = BuildSoundSettings(scene, *game.services.sounds);
    WireTopBar(game);
    game.boosters.ui->GetSceneObject().SetActive(true);
    game.soundSettings.ui->GetSceneObject().SetActive(true);

    game.away = BuildAwayPanel(scene);
    // Taken once the sections, lists and map are filled, and before the fader, which is built from
    // this table.
    game.watched = Watched(game);
    game.tutorial = BuildTutorialFader(scene, game.watched);
    // A purchase with no node on the map still adds an entry, a null, so that purchaseNodes keeps
    // the order of kLeadingPurchases.
    for (const LeadingPurchase& purchase : kLeadingPurchases) {
        game.tutorial.training->purchaseNodes.push_back(Find(game.map.nodes, purchase.type));
    }

    // The away panel has to exist by now, as its summary is dereferenced here. The panels go in as
    // ores, alloys, parts, products.
    game.storage = &BuildStorage(scene, content.catalogue,
                                 {scroll.panels[kOresPanel], scroll.panels[kAlloysPanel],
                                  scroll.panels[kPartsPanel], scroll.panels[kProductsPanel]},
                                 *game.away.summary);
    // Reported here and not in BuildGameScene, so that building with or without the splash reaches
    // it.
    engine.Reach(engine::StartUpMilestone::SceneBuilt);
    return game;
}

}  // namespace game
