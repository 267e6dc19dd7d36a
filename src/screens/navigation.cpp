/*
 * Attaches to a button the click handlers that make up one move: the sound, the change of panel,
 * then the mark on the tab. Nothing moves while these methods run, only on a later click, so panel
 * and tab numbers are captured by value. The order of attachment is the intended order of the
 * steps.
 */
#include "screens/navigation.h"

#include "screens/node_kit.h"
#include "screens/scroll_area.h"

namespace game {

void Navigation::ToPanel(engine::Button& button, int panel) const {
    node_kit::OnClick(button, sounds_, [](SoundManager& sounds) { sounds.PlayClickMainBtnsSound(); });
    node_kit::OnClick(button, panels_, [panel](PanelManager& panels) {
        panels.ShowPanel(panel);
        panels.HideMarketPanel();
        panels.HideSlider();
        panels.SetOriginalSizeScrollArea();
    });
}

void Navigation::ToSection(engine::Button& button, int panel, int tab) const {
    ToPanel(button, panel);
    node_kit::OnClick(button, markers_, [tab](TriangeBtnManager& markers) { markers.ShowTriangle(tab); });
}

void Navigation::ToList(engine::Button& button, int panel, int tab) const {
    ToPanel(button, panel);
    node_kit::OnClick(button, markers_,
                      [tab](TriangeBtnManager& markers) { markers.ShowGlowBackground(tab); });
}

void Navigation::ToMarket(engine::Button& button, MarketItemManager& listing, int tab) const {
    node_kit::OnClick(button, sounds_, [](SoundManager& sounds) { sounds.PlayClickMainBtnsSound(); });
    node_kit::OnClick(button, panels_, [](PanelManager& panels) {
        panels.ShowPanel(kMarketPanel);
        panels.ShowMarketPanel();
    });
    node_kit::OnClick(button, listing, [](MarketItemManager& market) { market.ShowMarketItems("ore"); });
    // Kept apart from the first panels_ handler so that ShowMarketItems stands between them: the
    // scroll area is to be fitted after the ore rows are chosen.
    node_kit::OnClick(button, panels_, [](PanelManager& panels) {
        panels.ShowSlider();
        panels.DecreaseScrollArea();
    });
    node_kit::OnClick(button, markers_, [tab](TriangeBtnManager& markers) { markers.ShowTriangle(tab); });
}

// Call this after the button's ShowMarketItems handler is attached, as BuildMarketListing does, or
// the fitting would precede the change of rows.
void Navigation::RefitMarket(engine::Button& kindButton) const {
    node_kit::OnClick(kindButton, sounds_, [](SoundManager& sounds) { sounds.PlayClickMarketBtnsSound(); });
    node_kit::OnClick(kindButton, panels_, [](PanelManager& panels) { panels.DecreaseScrollArea(); });
}

}  // namespace game
