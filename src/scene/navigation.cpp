/*
 * Turns buttons into moves between panels by attaching click handlers to them. Each move is split
 * into steps for the sounds, panels and tab markers, attached in the order they are meant to run.
 * The handlers capture panel and tab numbers by value and never the Navigation itself.
 */
#include "scene/navigation.h"

#include "scene/scroll_area.h"
#include "scene/ui_kit.h"

namespace game {

// The shared part of a move to any panel but the market: it also undoes what ToMarket sets up,
// hiding the listing and slider and restoring the scroll area.
void Navigation::ToPanel(engine::Button& button, int panel) const {
    ui_kit::OnClick(button, sounds_, [](SoundManager& sounds) { sounds.PlayClickMainBtnsSound(); });
    ui_kit::OnClick(button, panels_, [panel](PanelManager& panels) {
        panels.ShowPanel(panel);
        panels.HideMarketPanel();
        panels.HideSlider();
        panels.SetOriginalSizeScrollArea();
    });
}

void Navigation::ToSection(engine::Button& button, int panel, int tab) const {
    ToPanel(button, panel);
    ui_kit::OnClick(button, markers_, [tab](TriangeBtnManager& markers) { markers.ShowTriangle(tab); });
}

void Navigation::ToList(engine::Button& button, int panel, int tab) const {
    ToPanel(button, panel);
    ui_kit::OnClick(button, markers_, [tab](TriangeBtnManager& markers) { markers.ShowGlowBackground(tab); });
}

// Does not go through ToPanel, which would hide the market again. The ore rows are chosen before
// DecreaseScrollArea, so that the area is fitted to the rows now showing.
void Navigation::ToMarket(engine::Button& button, MarketItemManager& listing, int tab) const {
    ui_kit::OnClick(button, sounds_, [](SoundManager& sounds) { sounds.PlayClickMainBtnsSound(); });
    ui_kit::OnClick(button, panels_, [](PanelManager& panels) {
        panels.ShowPanel(kMarketPanel);
        panels.ShowMarketPanel();
    });
    ui_kit::OnClick(button, listing, [](MarketItemManager& market) { market.ShowMarketItems("ore"); });
    ui_kit::OnClick(button, panels_, [](PanelManager& panels) {
        panels.ShowSlider();
        panels.DecreaseScrollArea();
    });
    ui_kit::OnClick(button, markers_, [tab](TriangeBtnManager& markers) { markers.ShowTriangle(tab); });
}

// Call this after the kind button has its own ShowMarketItems handler, as BuildMarketListing gives
// it, so that the fitting follows the change of rows.
void Navigation::RefitMarket(engine::Button& kindButton) const {
    ui_kit::OnClick(kindButton, sounds_, [](SoundManager& sounds) { sounds.PlayClickMarketBtnsSound(); });
    ui_kit::OnClick(kindButton, panels_, [](PanelManager& panels) { panels.DecreaseScrollArea(); });
}

}  // namespace game
