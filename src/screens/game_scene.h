#pragma once

#include <array>

#include "content/game_content.h"
#include "core/storage.h"
#include "engine/engine.h"
#include "monitor/monitor_controller.h"
#include "screens/away_panel.h"
#include "screens/booster_panels.h"
#include "screens/factory_section.h"
#include "screens/invention_map_panel.h"
#include "screens/item_selection_list.h"
#include "screens/market_listing.h"
#include "screens/ore_list.h"
#include "screens/sell_strip.h"
#include "screens/services.h"
#include "screens/sound_settings.h"
#include "screens/tabs.h"
#include "screens/top_bar.h"
#include "screens/tutorial_fader.h"
#include "ui/main_ui_manager.h"
#include "ui/panel_manager.h"

namespace game {

// The whole game on one portrait screen, and the references that the game's program and its tests
// reach for. The three factory lines and their item lists follow FactoryLineLooks: alloys, parts,
// products.
struct GameScene {
    Storage* storage = nullptr;
    Services services;
    TopBar topBar;
    Tabs tabs;
    PanelManager* panels = nullptr;
    MainUIManager* mainUi = nullptr;
    MonitorController* monitor = nullptr;
    MarketListing market;
    SellStrip sellStrip;
    OreList ores;
    std::array<FactorySection, 3> sections;
    std::array<ItemSelectionList, 3> lists;
    InventionMapPanel map;
    BoosterPanels boosters;
    SoundSettings soundSettings;
    AwayPanel away;
    TutorialFader tutorial;
    WatchedButtons watched{};  // the tutorial's buttons, by the position its script knows them by
};

// Builds the scene from the content: every configured object is built hidden, given its fields and then
// shown, and the store comes last, so that it restores the saved game into a finished scene before any
// behaviour's first frame. The same scene serves the windowed game and the headless one. The splash,
// over everything, is built first.
GameScene BuildGameScene(engine::Engine& engine, const GameContent& content);
// The same without the splash, for a scene whose splash is already on screen.
GameScene BuildSceneBehindSplash(engine::Engine& engine, const GameContent& content);

}  // namespace game
